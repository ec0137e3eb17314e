#pragma once
/// Fetches a picture from a web address and makes a sprite of it.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace nubo {

/// The largest picture file fetched, in bytes.
inline constexpr std::size_t kMaxPictureBytes = std::size_t{2} * 1024 * 1024;
/// Seconds before a picture's download gives up.
inline constexpr float kPictureTimeout = 10;
/// Downloaded pictures are drawn at this many pixels per world unit.
inline constexpr float kPicturePixelsPerUnit = 100;

/// The sprite of a finished download, or null and why not.
using PictureDone = std::function<void(const engine::Sprite* sprite, const std::string& error)>;

/// GETs `url` (web addresses only, redirects included) and decodes the answer into a sprite named
/// `name`; `done` runs on a later frame, and only while `owner` lives.
void DownloadPicture(engine::Component& owner, const std::string& url, std::string name, engine::Vec2 pivot,
                     PictureDone done);

}  // namespace nubo
