#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/reactive/subscription.h"
#include "engine/time/task.h"

namespace plumopal {
class Sprite;
}

/// Fetches the cartoons' pictures and videos. An address may name a bundled asset; paths are in the data folder.
namespace plumopal::LoadUtil {

/// The cached picture, else the server's, else the default preview when the request fails. Null for a damaged
/// picture, and nothing when the server's answer is empty and there is no cached copy.
Task<std::optional<std::shared_ptr<const Sprite>>> LoadCachedSprite(std::string url, std::string path);

/// Downloads into the file, which appears whole or not at all. `successCall` is told whether the file was already
/// there, `failCall` gets a text for the player. Only an existing file is answered before this returns.
/// Disposing the result cancels the download, and no call follows.
Subscription DownloadVideo(std::string url, std::string path, std::function<void(bool)> successCall,
                           std::function<void(const std::string&)> failCall, std::function<void(float)> progressCall);

}  // namespace plumopal::LoadUtil
