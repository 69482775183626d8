// The pizzeria and the grocery each have one table of facts, and the three
// workplaces are in one town: these tests catch a pad, a card, a receipt or
// a recording that gives a shop another name, another telephone number,
// another tax or prices other than the ones a learner counts with.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "minigames/dentist/DentistOffice.h"
#include "minigames/grocery/GroceryStore.h"
#include "minigames/grocery/Receipts.h"
#include "minigames/pizzeria/PizzaOrderForm.h"
#include "minigames/pizzeria/PizzaPrice.h"
#include "minigames/pizzeria/Pizzeria.h"
#include "support/Narration.h"
#include "support/WorkplaceSources.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every telephone number a text writes, whatever its form.
std::set<std::string> PhonesIn(const std::string& text) {
    static const std::regex kPhone(R"(\(?\b[0-9]{3}\)?[ .-][0-9]{3}-[0-9]{4}\b)");
    std::set<std::string> phones;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPhone); it != std::sregex_iterator(); ++it) {
        phones.insert(it->str());
    }
    return phones;
}

std::string Capitals(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(PizzeriaFacts, ThePriceListIsTheOneTheLearnerCountsWith) {
    EXPECT_DOUBLE_EQ(PizzaOrderForm::kSizes[0].price, 6.99);
    EXPECT_DOUBLE_EQ(PizzaOrderForm::kSizes[1].price, 12.99);
    EXPECT_DOUBLE_EQ(PizzaOrderForm::kSizes[2].price, 21.99);
    EXPECT_EQ(PizzaOrderForm::kIncludedToppings, 3);
    EXPECT_DOUBLE_EQ(PizzaOrderForm::kHstRate, 0.13);
    // Four toppings on a medium: 12,99 $ + 1,00 $, the HST 1,82 $, 15,81 $ in all.
    const PizzaPrice medium = PizzaPrice::Of(2, 4);
    EXPECT_EQ(PizzaPrice::Cents(medium.subtotal), 1399);
    EXPECT_EQ(PizzaPrice::Cents(medium.hst), 182);
    EXPECT_EQ(PizzaPrice::Cents(medium.total), 1581);
}

// The pad's heading, the gift card and the pad's number are the shop's own:
// no document names another pizzeria or gives another number.
TEST(PizzeriaFacts, EveryDocumentNamesTheShopAndItsNumberAlike) {
    EXPECT_EQ(std::string(Pizzeria::kSignName), Capitals(Pizzeria::kName));
    const std::regex kShopName(R"([Pp][Ii][Zz][Zz][Ee][Rr][Ii][Aa] [A-Z][A-Za-z]*( [A-Z][A-Za-z]*)?)");
    int sources = 0;
    for (const auto& [file, text] : WorkplaceSources("pizzeria", "minigame2_")) {
        ++sources;
        if (file == "Pizzeria.h") continue;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kShopName); it != std::sregex_iterator(); ++it) {
            ADD_FAILURE() << file << " names a pizzeria itself: " << it->str();
        }
        for (const std::string& phone : PhonesIn(text)) ADD_FAILURE() << file << " writes a number: " << phone;
        EXPECT_FALSE(Has(text, "TPS") || Has(text, "TVQ")) << file << ": Quebec's taxes in an Ontario shop";
    }
    EXPECT_GT(sources, 30);
    const auto lines = NarrationLines();
    ASSERT_TRUE(lines.count("soustotalfois0point13.mp3"));
    EXPECT_TRUE(Has(lines.at("soustotalfois0point13.mp3"), "zéro virgule treize"));
}

TEST(GroceryStoreFacts, TheTaxedSoapPaysOntariosHstAndFoodPaysNone) {
    const Receipts::Receipt& soap = Receipts::kReceipts[2];
    ASSERT_EQ(soap.taxableLine, 0);
    EXPECT_EQ(std::string(soap.lines[0].label), "SAVON À VAISSELLE");
    EXPECT_EQ(Receipts::Hst(soap), 45);  // 13 % of 3,49 $ = 0,4537 $
    EXPECT_EQ(Receipts::Total(soap), 717);
    for (int r : {0, 1, 3, 4}) EXPECT_EQ(Receipts::Tax(Receipts::kReceipts[r]), 0) << r;
    EXPECT_EQ(std::string(GroceryStore::kHstLabel), "TVH 13\u00A0%");
}

// The receipts print the shop's name, address and number from its table:
// no source of the grocery writes another shop, number or tax.
TEST(GroceryStoreFacts, EveryDocumentNamesTheShopAndItsNumberAlike) {
    int sources = 0;
    for (const auto& [file, text] : WorkplaceSources("grocery", "minigame3_")) {
        ++sources;
        if (file == "GroceryStore.h") continue;
        EXPECT_FALSE(Has(text, "Épicerie ") || Has(text, "ÉPICERIE ")) << file << " names the shop itself";
        for (const std::string& phone : PhonesIn(text)) ADD_FAILURE() << file << " writes a number: " << phone;
        EXPECT_FALSE(Has(text, "TPS") || Has(text, "TVQ") || Has(text, "(Qc)")) << file;
    }
    EXPECT_GT(sources, 15);
}

// One town: the three workplaces are in Sudbury, their numbers written one
// way, each its own, and both shops charge the same tax.
TEST(WorkplaceFacts, TheThreeWorkplacesAreInOneTown) {
    const std::string addresses[] = {DentistOffice::kAddress, Pizzeria::kAddress, GroceryStore::kAddress};
    for (const std::string& address : addresses) EXPECT_TRUE(Has(address, "Sudbury (Ontario)")) << address;
    const std::regex kLocal(R"(\(705\) 555-[0-9]{4})");
    const std::set<std::string> phones = {DentistOffice::kPhone, DentistOffice::kFax, Pizzeria::kPhone,
                                          GroceryStore::kPhone};
    EXPECT_EQ(phones.size(), 4u) << "two workplaces share a number";
    for (const std::string& phone : phones) EXPECT_TRUE(std::regex_match(phone, kLocal)) << phone;
    EXPECT_EQ(Pizzeria::kHstPercent, GroceryStore::kHstPercent);
}
