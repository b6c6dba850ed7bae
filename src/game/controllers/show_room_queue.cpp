#include "game/controllers/show_room_queue.h"

#include "engine/reactive/scheduler.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_drivers_controller.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_views_controller.h"

namespace Game::Controllers {
namespace {

std::string ProblemOf(const ShowRoomQueue::Order& order) {
    if (order.Type != CollectionType::Car && order.Type != CollectionType::Driver)
        return "is neither a car nor a driver";
    if (order.Index < 0) return "names no template";
    return {};
}

}  // namespace

ShowRoomQueue::ShowRoomQueue() : _stored(Services::OnItsWayKeys::kShowRoomOrders, ProblemOf) {}

void ShowRoomQueue::Inject(Container& container) {
    container.Fill(_viewsController, _gameController, _carsController, _driversController, _timers);
    _stored.Inject(container);
}

void ShowRoomQueue::Initialize() {
    // During the introduction the payment is not stored either, so a kill undoes the whole purchase.
    _stored.StoreOnlyWhile([this] { return _gameController->IntroMissionsCompleted(); });
    _restored = _stored.Collect();
    _timers->NextFrame().Subscribe(_lifetime, [this] { ReorderRestored(); });
}

void ShowRoomQueue::ReorderRestored() {
    if (_restored.empty()) return;
    // What is stored stays the same all the while, so it is stored once, at the end.
    const StoringOnce batch(*this);
    for (const Order& order : std::exchange(_restored, {})) Reorder(order);
}

void ShowRoomQueue::Reorder(const Order& order) {
    // An order for a template that isn't there is refused, and dropped.
    if (order.Type == CollectionType::Car) _carsController->AddCar({.Index = order.Index});
    if (order.Type == CollectionType::Driver) _driversController->AddDriver({.Index = order.Index});
}

void ShowRoomQueue::StoreOrders() {
    if (_batches > 0) return;
    std::vector<Order> orders = _restored;
    for (const Request& request : _requests) orders.push_back(request.order);
    _stored.Store(orders);
}

void ShowRoomQueue::Dispose() {
    ReorderRestored();
    // The deliveries are stored with the town, and then the orders, once each, when they are all delivered.
    const StoringOnce batch(*this);
    _gameController->SaveOnceAfter([this] {
        while (!_requests.empty()) {
            // A copy, because choosing removes the request.
            const std::function<void()> chooseFirst = _requests.front().chooseFirst;
            chooseFirst();
        }
    });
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
