#include "game/controllers/show_room_queue.h"

#include "game/controllers/i_views_controller.h"

namespace Game::Controllers {

void ShowRoomQueue::Inject(Container& container) {
    container.Fill(_viewsController);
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
    ServeNext();
}

void ShowRoomQueue::Finish(const std::function<void()>& announce) {
    _requests.pop_front();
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
