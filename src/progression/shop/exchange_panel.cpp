#include "progression/shop/exchange_panel.h"

#include <algorithm>
#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/i_balance_manager.h"

namespace Shop {
namespace {

using namespace Extensions::NumberExtensions;

/// Drops the fraction, and stops at the largest amount that a balance can hold. A long double holds every balance
/// exactly, so a whole rate times a balance comes out exact too.
std::int64_t WholeAmount(long double amount) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return amount < static_cast<long double>(kLargest) ? static_cast<std::int64_t>(amount) : kLargest;
}

}  // namespace

ExchangePanel::ExchangePanel(const Setup& setup)
    : _leftType(setup.leftType),
      _rightType(setup.rightType),
      _valueText(setup.valueText),
      _priceText(setup.priceText),
      _rateText(setup.rateText),
      _currencyBalanceText(setup.currencyBalanceText),
      _slider(setup.slider),
      _buyButton(setup.buyButton) {}

void ExchangePanel::Inject(Container& container) {
    container.Fill(_shopConfig, _balanceManager);
}

void ExchangePanel::Start() {
    _rate = &_shopConfig->RateFor(_leftType, _rightType);
    _rateText.SetText("1 = " + FormatWithDecimalIfAny(_rate->Rate));
    _balance = _balanceManager->GetBalance(_leftType);
    OnValueChange(0);
    _balance->Subscribe(*this, [this](std::int64_t balance) { SetBalanceText(balance); });
    _slider.OnValueChanged().Subscribe(*this, [this](double value) { OnValueChange(value); });
    _buyButton.OnClick().Subscribe(*this, [this] { Buy(); });
}

void ExchangePanel::Buy() {
    const std::int64_t price = PriceOf(_slider.Value());
    if (_balanceManager->Buy(price, _leftType)) _balanceManager->AddBalanceByCollection(ProceedsOf(price), _rightType);
}

void ExchangePanel::OnValueChange(double value) {
    const std::int64_t price = PriceOf(value);
    _priceText.SetText(FormatWithCommas(price));
    _valueText.SetText(FormatWithCommas(ProceedsOf(price)));
}

void ExchangePanel::SetBalanceText(std::int64_t balance) {
    _currencyBalanceText.SetText(FormatWithCommas(balance));
    _slider.SetMaxValue(std::max(static_cast<double>(balance), 0.0));
    // The slider may not have moved although the whole balance, which its right end stands for, has changed.
    OnValueChange(_slider.Value());
}

std::int64_t ExchangePanel::PriceOf(double value) const {
    const std::int64_t balance = std::max<std::int64_t>(_balance->Value(), 0);
    return value >= _slider.MaxValue() ? balance : std::min(WholeAmount(value), balance);
}

std::int64_t ExchangePanel::ProceedsOf(std::int64_t price) const {
    return WholeAmount(static_cast<long double>(_rate->Rate) * static_cast<long double>(price));
}

}  // namespace Shop
