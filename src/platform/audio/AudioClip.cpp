/*
 * Builds clips, from a bare frame count or from decoded samples, and turns seconds into frames and
 * back. Creation clamps counts and rates to at least 0 and channels to at least 1, so later
 * divisions need only guard the rate.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune::plat {

AudioClip::AudioClip(std::string n, int64_t samples, int frequency, int channels)
    : name(std::move(n)),
      samples_(std::max<int64_t>(0, samples)),
      frequency_(std::max(0, frequency)),
      channels_(std::max(1, channels)) {}

AudioClip::AudioClip(std::string n, std::vector<float> data, int frequency, int channels)
    : name(std::move(n)),
      samples_(0),
      frequency_(std::max(0, frequency)),
      channels_(std::max(1, channels)),
      data_(std::move(data)) {
    // Set here because data_ is initialised after samples_. Only whole frames count: 7 values over
    // 2 channels make 3 frames.
    samples_ = static_cast<int64_t>(data_.size()) / channels_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int64_t samples, int frequency,
                                             int channels) {
    return std::make_shared<AudioClip>(std::move(name), samples, frequency, channels);
}

std::shared_ptr<AudioClip> AudioClip::OfLength(std::string name, double seconds, int frequency) {
    // Half a second at 44100 Hz gives 22050 frames; negative seconds give none.
    const auto samples = static_cast<int64_t>(std::llround(std::max(0.0, seconds) * frequency));
    return Create(std::move(name), samples, frequency);
}

double AudioClip::length() const {
    return frequency_ > 0 ? static_cast<double>(samples_) / frequency_ : 0.0;
}

}  // namespace kestrune::plat
