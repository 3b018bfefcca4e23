/*
 * Assembles the widgets that show a price: a stack of three currency icons, and a pill button that
 * sets such a stack beside an amount. The visible parts are made first and then handed to the
 * component that runs them.
 */
#include "scenes/kit/price.h"

#include "meta/widgets/price_button.h"

namespace plumopal {

CurrencyView& AddCurrencyView(UiParent parent, const Placement& placement) {
  Element& view = AddPanel(parent, "currencyView", placement);
  // The icons all fill the same rectangle, so they cover one another unless just one is shown.
  const auto icon = [&view](const char* name, const char* sprite) -> Image& {
    return AddImage(view, name, Stretch(), Icon(sprite));
  };
  return view.Owner().Add<CurrencyView>(CurrencyView::Images{icon("CoinImage", "Currency/normal"),
                                                             icon("CrystalImage", "Currency/premium"),
                                                             icon("TicketImage", "Currency/ticket")});
}

PriceButton& AddPriceButton(UiParent parent, std::string name, const Placement& placement) {
  Button& button = AddPillButton(parent, std::move(name), placement, Hue::Lime);
  LayoutGroup& row = AddRow(button, "price", Stretch({0, 0, 0, 4}), {.spacing = 6});
  // The label starts with a width of 0, so it has to take its width from the text for the row to
  // place it.
  Text::Setup amount = TitleText("");
  amount.fit = TextFit::Width;
  return button.Owner().Add<PriceButton>({
      .currencyView = AddCurrencyView(row, Sized({56, 56})),
      .priceText = AddText(row, "priceText", Sized({0, 56}), amount),
  });
}

}  // namespace plumopal
