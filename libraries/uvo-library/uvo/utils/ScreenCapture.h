#pragma once
// Pictures of the running scene, a cheap CPU blur for them, sprites made from images,
// and pictures fetched by address.

#include <functional>
#include <string>

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Sprite.h"

namespace uvo {

// Hands the callback an image of the running scene at the window size (empty when the
// renderer keeps no pixels, as the null renderer).
void captureScreenInPixels(const std::function<void(const platform::Image&)>& callback);
// The running scene rendered into a target of the window size times `scale`.
platform::Image captureScreenInPoints(float scale);
// A sprite of the captured screen after tentBlur1D with `radius` times the content
// scale factor; null when nothing could be captured.
platform::Sprite* captureBlurredScreenInPoints(float scale, float radius, int passes);

namespace image {
// Box blur `passes` times along rows, then along columns (a tent for two passes, near
// Gaussian for three). Works in place on 32-bit pixels; a radius below 1 does nothing.
void tentBlur1D(platform::Image& image, int radius, int passes);
}  // namespace image

// Applies `function` to a copy of the image and makes a sprite of the result.
platform::Sprite* createSpriteFromImage(const platform::Image& image,
                                        const std::function<void(platform::Image&)>& function);

// Fetching a picture is the host's business (the desktop game fetches nothing): the
// fetcher gets the address and must call `done` on the main thread with the image, or
// an empty image on failure.
using ImageFetcher = std::function<void(const std::string& url, std::function<void(const platform::Image&)> done)>;
void setImageFetcher(ImageFetcher fetcher);
// The texture for the address: at once from the texture cache when it holds one, else
// after the fetcher delivered it (null when there is no fetcher or the fetch failed).
void downloadImage(const std::string& url, const std::function<void(platform::Texture2D*)>& callback);

}  // namespace uvo
