#pragma once

// The grocery the learner works in: its name, address, numbers and tax.
// The receipts, the scale's labels and the recordings read them here, so
// every document of the grocery names one shop, in the learner's town
// (the dentist's office and the pizzeria are in Sudbury too).
namespace GroceryStore {

constexpr const char* kName = "Épicerie du Marché";  // UTF-8
constexpr const char* kAddress = "475, boulevard Lasalle, Sudbury (Ontario)";
constexpr const char* kPhone = "(705) 555-0186";
constexpr const char* kTill = "Caisse 3";

// Ontario's harmonized sales tax. Basic groceries are zero-rated: only the
// goods marked T on a receipt (soap, not food) pay it.
constexpr int kHstPercent = 13;
constexpr const char* kHstLabel = "TVH 13\u00A0%";
// The shop's registration, printed at the foot of a receipt as the law asks.
constexpr const char* kHstNumber = "TVH 812345678 RT0001";

}  // namespace GroceryStore
