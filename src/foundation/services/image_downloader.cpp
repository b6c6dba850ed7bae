/*
 * Downloads a picture as a routine that a scheduler runs step by step: the first step starts the
 * transfer, later steps wait for the response, and Deliver then decodes it and picks the callback.
 */
#include "foundation/services/image_downloader.h"

#include "engine/platform/http_transfer.h"
#include "engine/platform/image_decoder.h"

namespace Utils::ImageDownloader {
namespace {

void Deliver(const HttpResponse& response, const OnSuccess& onSuccess, const OnError& onError) {
    const bool arrived = response.error.empty();
    // A transfer that failed is not decoded and keeps its own error text; one that arrived but
    // does not decode gets the fixed text below.
    if (const std::shared_ptr<Texture> texture = arrived ? DecodeImage(response.body) : nullptr) {
        if (onSuccess) onSuccess(texture);
    } else if (onError) {
        onError(arrived ? "The answer is not a picture" : response.error);
    }
}

}  // namespace

Subscription Download(Scheduler& timers, const Lifetime& owner, std::string url, OnSuccess onSuccess, OnError onError) {
    return timers.Run(owner, DownloadEnumerator(std::move(url), std::move(onSuccess), std::move(onError)));
}

Routine DownloadEnumerator(std::string url, OnSuccess onSuccess, OnError onError) {
    return [=, transfer = std::shared_ptr<HttpTransfer>()]() mutable {
        if (!transfer) {
            transfer = std::make_shared<HttpTransfer>(HttpRequest{.address = url});
            // True asks for another step, so no callback runs in the step that starts the
            // transfer.
            return true;
        }
        const HttpResponse* response = transfer->Response();
        if (response) Deliver(*response, onSuccess, onError);
        return !response;
    };
}

}  // namespace Utils::ImageDownloader
