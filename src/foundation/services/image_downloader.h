#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/texture.h"
#include "engine/reactive/scheduler.h"
#include "foundation/namespaces.h"

/// Fetches a picture from an http or https address. A download ends in a later frame with one of its two callbacks,
/// either of which may be left out. A body that is not a picture is an error too.
namespace Utils::ImageDownloader {

using OnSuccess = std::function<void(std::shared_ptr<Texture>)>;
using OnError = std::function<void(const std::string&)>;

/// Once the result is disposed or `owner` ends, neither callback runs.
Subscription Download(Scheduler& timers, const Lifetime& owner, std::string url, OnSuccess onSuccess, OnError onError);

/// The download as a routine, for a caller that runs it itself.
Routine DownloadEnumerator(std::string url, OnSuccess onSuccess, OnError onError);

}  // namespace Utils::ImageDownloader
