#pragma once

// The pizzeria the learner works in: its name, address, number, prices and
// tax. The order pad, the gift card, the price rules and the recordings
// read them here, so every document of the pizzeria names one shop, in the
// learner's town.
namespace Pizzeria {

constexpr const char* kName = "Pizzeria Chez Zelk";
constexpr const char* kSignName = "PIZZERIA CHEZ ZELK";  // as the pad's heading and the gift card print it
constexpr const char* kAddress = "88, rue Elgin, Sudbury (Ontario)";
constexpr const char* kPhone = "(705) 555-0177";

// The price list: a pizza's price by size, three toppings included, each
// one more at a dollar, and Ontario's HST on the subtotal.
constexpr double kSmallPrice = 6.99, kMediumPrice = 12.99, kLargePrice = 21.99;
constexpr int kIncludedToppings = 3;
constexpr double kExtraToppingPrice = 1.00;
constexpr int kHstPercent = 13;
constexpr double kHstRate = kHstPercent / 100.0;

}  // namespace Pizzeria
