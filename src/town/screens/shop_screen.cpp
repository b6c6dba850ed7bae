/*
 * Builds the shop as one scrolling list of bundles, currency exchanges, coin offers and gem
 * offers, in that order. For each entry of the product file an Add function reads the data, lays
 * out a card and puts a buying component on the card's object. Amounts and prices start as blank
 * labels, which reach those components through their Setup along with the data. Headings, colours
 * and fixed wording come from the separate look or the theme.
 */
#include "town/screens/shop_screen.h"

#include <fmt/core.h>

#include "progression/shop/bundle_buy_item.h"
#include "progression/shop/coin_buy_item.h"
#include "progression/shop/exchange_panel.h"
#include "progression/shop/gem_buy_item.h"
#include "progression/shop/shop_sections.h"
#include "progression/shop/shop_view.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using namespace Shop;
using Game::Collection::ReadCurrency;
using Sizes::kButtonHeight;
using Sizes::kGap;
using Sizes::kLip;

constexpr float kHeadingHeight = 64;
constexpr float kBundleHeight = 440;
constexpr float kExchangeHeight = 350;
constexpr float kTileHeight = 380;
// Sets both the columns of an offer section and the number of heaps in AddOfferTile. Raised to 4
// without a fourth heap written there, it would leave that heap empty and its tile without icons.
constexpr int kTilesAcross = 3;
constexpr float kMargin = 24;
constexpr float kBuyButtonWidth = 250;

void AddHeading(const Pane& list, const DataNode& text) {
    list.Group("Heading", At::Row(kHeadingHeight))
        .Text(text.AsText(), At::Inset(10, 0, 10, 12), {.size = Sizes::kHeadingText, .align = TextAlign::Left});
}

// Reads the products into the config first and lays out the tiles from it, so the tiles show
// exactly what the component is given. A bundle without products still gets its card and price
// button, but no tiles.
void AddBundle(const Pane& list, const DataNode& node, const ProductCatalogue& products) {
    BundleConfig config{.PackageId = ReadPackageId(node["package"]), .RealPrice = node["dollars"].AsFloat()};
    for (const DataNode& product : node["products"].Items()) config.Products.push_back(products.Read(product));

    const std::string title = node["title"].AsText();
    const Pane card = list.Card(title, At::Row(kBundleHeight), list.Theme().ReadColor(node["color"]));
    // The button takes 24 + 250 = 274 units from the right edge and the title stops at 250 + 48 =
    // 298, which leaves a margin between them.
    card.Text(title, At::TopStrip(kButtonHeight - kLip, kMargin, kMargin + 10, kBuyButtonWidth + 2 * kMargin),
              {.size = 68, .ink = Ink::Light, .align = TextAlign::Left});
    const ChunkyButton buy =
        card.Button("Buy", At::TopRight({kBuyButtonWidth, kButtonHeight}, Vec2(kMargin)), {.clickSound = false});

    // The button ends at kButtonHeight + 24 from the top, so a top inset of kButtonHeight + 44
    // leaves 20 units below it.
    const Pane contents = card.Group("Contents", At::Inset(kMargin, kMargin + kLip, kMargin, kButtonHeight + 44));
    const int count = static_cast<int>(config.Products.size());
    for (int i = 0; i < count; ++i) {
        const Pane tile = contents.Plate("Product", At::Column(i, count, kGap), list.Colors().card, 28);
        tile.Picture(products.PictureOf(config.Products[i]), At::Inset(kGap, 72, kGap, 16));
        tile.Text(products.CaptionOf(config.Products[i]), At::BottomStrip(56, 12, 10, 10));
    }
    // The config is moved away here, so whatever reads its products has to come before.
    card.Object().Add<BundleBuyItem>(BundleBuyItem::Setup{.bundleConfig = std::move(config), .priceText = buy.label});
}

/// An amount behind its currency's icon. Returns the amount's label.
Label& AddAmount(const Pane& box, CollectionType type, const TextLook& look) {
    // The icon grows with the text: a size of 50 gives a side of 60, and the text starts 10 units
    // past the icon's right edge.
    const float side = look.size * 1.2f;
    box.Picture(box.Theme().Icon(type), At::Left(Vec2(side), {kGap, 0}));
    return box.Text("", At::Inset(side + kGap + 10, 0, kGap, 0), look);
}

// Sets what is given on the left and what is received on the right. The notes and the amounts
// split the same width into the same two columns, so the balance stands over the given amount and
// the rate over the received one.
void AddExchange(const Pane& list, const DataNode& node, const DataNode& texts) {
    constexpr float kArrowRoom = 100;
    constexpr TextLook kAmountLook{.size = Sizes::kHeadingText, .align = TextAlign::Left};
    constexpr TextLook kNoteLook{.size = Sizes::kSmallText, .ink = Ink::Soft, .align = TextAlign::Left};
    const CollectionType give = ReadCurrency(node["give"]), get = ReadCurrency(node["get"]);
    const Pane card = list.Card(fmt::format("{} to {}", NameOf(give), NameOf(get)), At::Row(kExchangeHeight));

    const Pane notes = card.Group("Notes", At::TopStrip(50, 18, kMargin, kMargin));
    const Pane owned = notes.Group("Owned", At::Column(0, 2, kArrowRoom));
    // The captions here are 160 and 90 wide, and their values start at 185 and 115 in the Setup
    // below; widen a caption and its value has to move too.
    owned.Text(texts["owned"].AsText(), At::Left({160, 50}, {kGap, 0}), kNoteLook);
    const Pane rate = notes.Group("Rate", At::Column(1, 2, kArrowRoom));
    rate.Text(texts["rate"].AsText(), At::Left({90, 50}, {kGap, 0}), kNoteLook);

    const Pane amounts = card.Group("Amounts", At::TopStrip(104, 74, kMargin, kMargin));
    const Pane given = amounts.Plate("Given", At::Column(0, 2, kArrowRoom), list.Colors().paper, 28);
    const Pane received = amounts.Plate("Received", At::Column(1, 2, kArrowRoom), list.Colors().paper, 28);
    // Turned a quarter to point across from one plate to the other. At 80 wide in the 100 between
    // the columns, it keeps 10 units clear on either side.
    amounts.Picture(list.Theme().Arrow(), At::Center({80, 80}), list.Colors().teal)
        .Transform()
        .SetLocalEulerAngles({0, 0, -90});

    const Spot sliderSpot = At::BottomStrip(96, kMargin + kLip + 12, kMargin, kBuyButtonWidth + 2 * kMargin);
    const Spot buySpot = At::BottomRight({kBuyButtonWidth, kButtonHeight}, {kMargin, kMargin + kLip});
    // The slider starts with a maximum of 0, so it offers no amount until its range is set through
    // the reference passed here.
    card.Object().Add<ExchangePanel>(ExchangePanel::Setup{
        .leftType = give,
        .rightType = get,
        .valueText = AddAmount(received, get, kAmountLook),
        .priceText = AddAmount(given, give, kAmountLook),
        .rateText = rate.Text("", At::Inset(115, 0, 0, 0), kNoteLook),
        .currencyBalanceText = owned.Text("", At::Inset(185, 0, 0, 0), kNoteLook),
        .slider = card.Slider("Amount", sliderSpot, list.Colors().teal, {.maxValue = 0, .wholeNumbers = true}),
        .buyButton = card.Button("Buy", buySpot, {.text = texts["swap"].AsText()}).button,
    });
}

// Refers to parts of a tile already in the scene, for the caller to fill in and wire to its own
// kind of buying component.
struct OfferTile {
    GameObject& object;
    Label& amount;
    ChunkyButton buy;
};

/// Each offer of a section shows a bigger heap than the one before.
OfferTile AddOfferTile(const Pane& section, CollectionType type, std::int64_t amount, Color buttonColor) {
    static const std::vector<Vec2> kHeaps[kTilesAcross] = {
        {{0, 0}}, {{-34, 6}, {34, -6}}, {{0, 20}, {-58, -14}, {58, -14}}};
    // Counts the tiles already in the section, so it has to run before the new card is added. The
    // first offer gets rank 0 and one icon, the second two, and the third and later ones three;
    // the cap keeps the index inside kHeaps.
    const std::size_t rank = std::min<std::size_t>(section.Object().Children().size(), kTilesAcross - 1);
    const Pane card = section.Card(fmt::format("{} {}", NameOf(type), amount), At::Row(kTileHeight));
    for (const Vec2 offset : kHeaps[rank]) {
        // Heap offsets count upwards while At::Top measures down, hence the subtraction: an offset
        // of 20 lands 14 below the top edge, and one of -14 lands 48 below.
        card.Picture(section.Theme().Icon(type), At::Top({116, 116}, {offset.x, 34 - offset.y}));
    }
    return {
        card.Object(), card.Text("", At::TopStrip(60, 166, kGap, kGap), {.size = Sizes::kHeadingText}),
        card.Button("Buy", At::BottomStrip(kButtonHeight, kLip + 14, 14, 14), {.color = buttonColor, .textSize = 48})};
}

// Coins are bought with another currency of the game. The config's CollectionType is therefore the
// currency paid, while Value is the number of coins received.
void AddCoinOffer(const Pane& section, const DataNode& node) {
    const ProductConfig config{.CollectionType = ReadCurrency(node["currency"]),
                               .CollectionPrice = node["price"].AsPositiveInt(),
                               .Value = node["coins"].AsPositiveInt()};
    const OfferTile tile = AddOfferTile(section, CollectionType::Coin, config.Value, section.Colors().blue);
    // The currency's icon ends at 16 + 62 = 78, so the label is moved to start at 82.
    tile.buy.pane.Picture(section.Theme().Icon(config.CollectionType), At::Left({62, 62}, {16, kLip / 2}));
    tile.buy.label.RectTransform().Set(At::Inset(82, kLip, 14, 0));
    tile.object.Add<CoinBuyItem>(CoinBuyItem::Setup{
        .config = config, .valueText = tile.amount, .priceText = tile.buy.label, .button = tile.buy.button});
}

// Gems are sold for real money, through a package id and a price in dollars. Here CollectionType
// is what the player receives, unlike in a coin offer.
void AddGemOffer(const Pane& section, const DataNode& node) {
    const ProductConfig config{.CollectionType = CollectionType::Gem,
                               .Value = node["gems"].AsPositiveInt(),
                               .PackageId = ReadPackageId(node["package"]),
                               .RealPrice = node["dollars"].AsFloat()};
    const OfferTile tile = AddOfferTile(section, CollectionType::Gem, config.Value, section.Colors().green);
    tile.object.Add<GemBuyItem>(GemBuyItem::Setup{
        .config = config, .valueText = tile.amount, .priceText = tile.buy.label, .buyButton = tile.buy.button});
}

// `name` is both the key of the heading's text and the name of the section's object. Marker is a
// component added without any setup, which gives the section a type of its own.
template <class Marker>
Pane AddOfferSection(const Pane& list, const DataNode& headings, const std::string& name) {
    AddHeading(list, headings[name]);
    const Pane section = list.Stack(name, At::Row(kTileHeight), kTilesAcross);
    section.Object().Add<Marker>();
    return section;
}

}  // namespace

ShopView& BuildShopScreen(const Workshop& workshop, const DataNode& look, const ProductCatalogue& products) {
    PanelLook frame = PanelLook::Read(look, workshop.theme);
    // Set after the look is read, so it replaces whatever order PanelLook::Read gave.
    frame.order = ScreenOrder::Shop;
    const Panel panel = BuildPanel(workshop.scene, workshop.theme, "ShopView", frame);
    const ScrollingList list = panel.content.List("List");
    const DataNode file = workshop.assets.Load("progression/shop.json");
    const DataNode headings = look["headings"];

    // The balances' add buttons open the list at its end for coins and gems, and a little higher for cash.
    AddHeading(list.rows, headings["Bundles"]);
    for (const DataNode& bundle : file["bundles"].Items()) AddBundle(list.rows, bundle, products);
    AddHeading(list.rows, headings["Exchange"]);
    for (const DataNode& exchange : file["exchanges"].Items()) AddExchange(list.rows, exchange, look["exchange"]);
    const Pane coins = AddOfferSection<CoinsPanel>(list.rows, headings, "Coins");
    for (const DataNode& offer : file["coins"].Items()) AddCoinOffer(coins, offer);
    const Pane gems = AddOfferSection<GemsPanel>(list.rows, headings, "Gems");
    for (const DataNode& offer : file["gems"].Items()) AddGemOffer(gems, offer);

    return panel.AddView<ShopView>(ShopView::Setup{.animator = panel.animator, .scrollRect = list.view});
}

}  // namespace Town
