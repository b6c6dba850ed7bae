/*
 * Takes the date from a web server's answer and keeps it running by adding a second at each tick.
 * Initialize reads the stored install date and waits for the connection manager, Fetch sends the
 * request, OnResponse picks the time and SetTime takes it over. A failed answer leads back to
 * Initialize after a pause, so what stands there may run more than once. SetTimeScale is apart
 * from this and settles only the frame time's scale.
 */
#include "foundation/services/time_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/http_date.h"
#include "engine/platform/http_transfer.h"
#include "foundation/data/serialized_date_time.h"
#include "foundation/services/stored_value.h"

namespace Services {
namespace {

constexpr double kConnectionPollSeconds = 0.1;
constexpr double kRetrySeconds = 2;
constexpr double kTickSeconds = 1;
constexpr int kStatusOk = 200;

HttpRequest TimeRequest(std::string address) {
    return {.address = std::move(address),
            .headers = {{"Accept", "text/html, application/xhtml+xml, */*"},
                        {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
                        {"Content-Type", "application/x-www-form-urlencoded"},
                        {"Cache-Control", "no-cache, no-store"}}};
}

std::optional<DateTime> DateOf(const HttpResponse& response) {
    const auto header = response.headers.find("date");
    if (response.status != kStatusOk || header == response.headers.end()) return std::nullopt;
    return ParseHttpDate(header->second);
}

}  // namespace

void TimeService::Inject(Container& container) {
    container.Fill(_connectionManager, _prefsService, _timers, _frameTime, _deviceClock);
}

void TimeService::Initialize() {
    const auto stored = _prefsService->Load<Data::SerializedDateTime>(InstallDateKey);
    // Asking again for the time reads the date again, which the log has told of already.
    if (stored.IsUnreadable() && !_wasDateUnreadable) {
        LogNotShown(InstallDateKey, "_dateTimeString", fmt::format("\"{}\"", *stored.Text()),
                    "read as the first time that the clock is known");
    }
    // Set after the check above, which needs the outcome of the previous read.
    _wasDateUnreadable = stored.IsUnreadable();
    InstallDate = stored.Value();
    if (_connectionManager->Initialized()) return Fetch();
    _timers->Interval(kConnectionPollSeconds, Clock::Real)
        .FirstWhere([this](Unit) { return _connectionManager->Initialized(); })
        .Subscribe(_lifetime, [this] { Fetch(); });
}

// `sender` serves only as an identity and is never dereferenced. Asking for 1 withdraws a wish; of
// the others, the one added last wins. If A asks for 0 and then B for 0.5, the scale is 0.5, and
// it falls back to 0 once B asks for 1. A changed wish keeps its place in the order.
void TimeService::SetTimeScale(const void* sender, float time) {
    const auto wish = std::ranges::find(_timeScaleSetters, sender, &std::pair<const void*, float>::first);
    if (wish == _timeScaleSetters.end()) {
        if (time != 1) _timeScaleSetters.emplace_back(sender, time);
    } else if (time == 1) {
        _timeScaleSetters.erase(wish);
    } else {
        wish->second = time;
    }
    _frameTime->SetScale(_timeScaleSetters.empty() ? 1 : _timeScaleSetters.back().second);
}

void TimeService::Fetch() {
    const auto transfer = std::make_shared<HttpTransfer>(TimeRequest(_serverAddress));
    // Both lambdas share the transfer, which keeps it alive until its response is there.
    _timers->When([transfer] { return transfer->Response() != nullptr; }).Subscribe(_lifetime, [this, transfer] {
        OnResponse(*transfer->Response());
    });
}

void TimeService::OnResponse(const HttpResponse& response) {
    const std::optional<DateTime> fetched = DateOf(response);
    // A success code other than OK is an answer, though one without a time: asking again would not help.
    const bool failed = !response.error.empty() || (response.status == kStatusOk && !fetched);
    if (failed) _timers->Timer(kRetrySeconds).Subscribe(_lifetime, [this] { Initialize(); });

    if (!fetched && !_connectionManager->Available().Value()) return;
    SetTime(fetched.value_or(_deviceClock->UtcNow()));
    Log::Info("Network time: {}", fetched ? fetched->ToText() : "none");
}

void TimeService::SetTime(DateTime time) {
    _time = time;
    _timeSet.Set(true);
    // A later time only replaces _time and leaves the running tick alone; a second one would
    // advance the time by two seconds in each.
    if (!_tick.IsActive()) {
        _tick = _timers->Interval(kTickSeconds, Clock::Real).Subscribe(_lifetime, [this] {
            _time = _time.AddSeconds(kTickSeconds);
        });
    }
    // Only while no install date is known does this time become it.
    if (InstallDate != DateTime()) return;
    InstallDate = _time;
    _prefsService->Save(InstallDateKey, Data::SerializedDateTime(InstallDate));
}

}  // namespace Services
