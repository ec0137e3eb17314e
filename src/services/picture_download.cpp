/*
 * Sends one size- and time-limited request and turns its answer into a sprite inside the
 * completion handler. Every way through that handler ends in one call of the caller's callback,
 * with a null sprite and a text when the fetch failed.
 */
#include "services/picture_download.h"

#include "engine/core/engine.h"
#include "engine/platform/http.h"
#include "engine/render/picture.h"

namespace nubo {

void DownloadPicture(engine::Component& owner, const std::string& url, std::string name, engine::Vec2 pivot,
                     PictureDone done) {
  engine::HttpRequest request;
  request.url = url;
  request.timeout = kPictureTimeout;
  request.maxBytes = kMaxPictureBytes;
  engine::Engine& engine = owner.GetEngine();
  engine.Http().Send(
      std::move(request), &owner,
      [&engine, name = std::move(name), pivot, done = std::move(done)](const engine::HttpResponse& r) {
        if (r.NetworkError()) return done(nullptr, r.error);
        // An answer that did arrive but reports failure gives its status as text, such as "HTTP
        // 404".
        if (!r.Ok()) return done(nullptr, "HTTP " + std::to_string(r.status));
        std::string error;
        const engine::Sprite* sprite =
            engine::Pictures::Make(engine, name, r.body, pivot, kPicturePixelsPerUnit, &error);
        done(sprite, error);
      });
}

}  // namespace nubo
