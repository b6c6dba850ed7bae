#include "game/controllers/show_room_queue.h"

#include "engine/reactive/scheduler.h"
#include "foundation/services/i_prefs_service.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_drivers_controller.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_views_controller.h"

namespace Game::Controllers {
namespace {

/// In the store only while something is waiting.
constexpr std::string_view kOrdersKey = "ShowRoomOrders";

}  // namespace

void ShowRoomQueue::Inject(Container& container) {
    container.Fill(_viewsController, _gameController, _carsController, _driversController, _prefsService, _timers);
}

void ShowRoomQueue::Initialize() {
    _timers->NextFrame().Subscribe(_lifetime, [this, orders = _prefsService->Load<std::vector<Order>>(kOrdersKey)] {
        for (const Order& order : orders) Reorder(order);
        StoreOrders();
    });
}

void ShowRoomQueue::Reorder(const Order& order) {
    if (order.Type == CollectionType::Car) _carsController->AddCar({.Index = order.Index});
    if (order.Type == CollectionType::Driver) _driversController->AddDriver({.Index = order.Index});
}

void ShowRoomQueue::StoreOrders() {
    // During the introduction the payment is not stored either, so a kill undoes the whole purchase.
    if (_requests.empty() || !_gameController->IntroMissionsCompleted()) return _prefsService->Delete(kOrdersKey);
    std::vector<Order> orders;
    for (const Request& request : _requests) orders.push_back(request.order);
    _prefsService->Save(kOrdersKey, orders);
}

void ShowRoomQueue::Dispose() {
    while (!_requests.empty()) {
        // A copy, because choosing removes the request.
        const std::function<void()> chooseFirst = _requests.front().chooseFirst;
        chooseFirst();
    }
}

void ShowRoomQueue::Add(Request request) {
    _requests.push_back(std::move(request));
    StoreOrders();
    ServeNext();
}

void ShowRoomQueue::Finish(const std::function<void()>& announce) {
    _requests.pop_front();
    StoreOrders();
    _viewsController->SetViewsVisible(true);
    announce();
    _isServing = false;
    ServeNext();
}

void ShowRoomQueue::ServeNext() {
    if (_isServing || _requests.empty()) return;
    _isServing = true;
    _viewsController->SetViewsVisible(false);
    _requests.front().open();
}

}  // namespace Game::Controllers
