#pragma once
// A sound: its name, its length in sample frames and its sample rate, and, once decoded, its
// samples (interleaved, -1 to 1). The null back end needs only the length; a mixing back end
// plays the samples. Clips are shared: sources and clip lists hold them by shared pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::plat {

class AudioClip {
public:
    std::string name;

    // A clip of `samples` frames at `frequency` Hz with no sample data (lengths only).
    AudioClip(std::string name, int64_t samples, int frequency, int channels = 1);
    // A clip from decoded, interleaved samples; the frame count follows from their number.
    AudioClip(std::string name, std::vector<float> data, int frequency, int channels);

    static std::shared_ptr<AudioClip> Create(std::string name, int64_t samples, int frequency,
                                             int channels = 1);
    // A clip of about `seconds` length with no data, for tests and headless content.
    static std::shared_ptr<AudioClip> OfLength(std::string name, double seconds,
                                               int frequency = 44100);

    // Sample frames (one per channel each).
    int64_t samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Seconds; 0 for a clip without a valid rate.
    double length() const;
    const std::vector<float>& data() const { return data_; }

private:
    int64_t samples_;
    int frequency_;
    int channels_;
    std::vector<float> data_;
};

}  // namespace kestrune::plat
