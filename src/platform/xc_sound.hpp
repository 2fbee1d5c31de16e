// One Ogg Vorbis sound, decoded from bytes in memory and played through one
// OpenAL source.
//
// A sound is either decoded whole into one buffer when it is opened, or
// streamed: while it plays, two buffers of 48000 bytes take turns, and the
// audio thread refills whichever the source has finished (update). A source
// is held only while the sound plays; at most 16 exist at a time, so a play
// beyond that is refused until another sound stops.
//
// Every operation takes the audio lock, which is re-entrant, so operations may
// call each other (an OpenAL error inside play stops the sound). Sounds are
// decoded from the bytes given to open, never from a file: playing opens no
// file, and play decodes nothing for a whole sound. The bytes belong to the
// caller and must outlive the sound while it reads them (reads_given_bytes):
// a stream decodes from them for as long as it lives; a whole sound, decoded
// into its OpenAL buffer at open, never reads them again. The sound's OpenAL
// objects live in the context that was current when it was opened: destroy
// the sound before that context. With no context at all (no sound device) a
// sound opens and stays silent.
//
// No OpenAL or Vorbis type appears here: names of OpenAL objects are plain
// unsigned integers, the decoder's records are only declared.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_vector3.hpp"
#include "platform/xc_ogg_memory_reader.hpp"

struct OggVorbis_File;
struct vorbis_info;

namespace VEX {

// Result of open for bytes that cannot be decoded.
constexpr int32_t XR_UNDECODABLE = -112;

class XC_SOUND {
public:
  // Sources that may exist at once, over all sounds.
  static constexpr int32_t MAX_SOURCES = 16;
  // Size of each of the two buffers of a streamed sound.
  static constexpr int32_t STREAM_BUFFER_BYTES = 48000;

  XC_SOUND() = default;
  ~XC_SOUND();
  XC_SOUND(const XC_SOUND &) = delete;
  XC_SOUND &operator=(const XC_SOUND &) = delete;

  // 1, or XR_UNDECODABLE when the bytes are not Ogg Vorbis of one or two
  // channels (or a sound to be decoded whole fails to decode). A sound is
  // opened once; buffer_count is kept only.
  int32_t open(const void *bytes, int32_t byte_count, int32_t buffer_count,
               bool whole);

  // The sound still decodes from the bytes given to open: a stream, or a
  // whole sound without a device. False for a whole sound in its buffer,
  // whose bytes their owner may free.
  bool reads_given_bytes() const;

  // 1 when it already plays (it is not restarted); otherwise 0, whether it
  // started or could not (no device, no free source, nothing to play).
  int32_t play();
  // Releases the source (and a stream's buffers) and rewinds. Nothing when it
  // holds no source.
  void stop();
  void restart();
  // Starts after the audio thread's updates have counted down this much frame
  // time; 0 or less plays at once.
  void play_delayed(float seconds);
  // One step of the audio thread: counts down a delayed start, restarts or
  // stops a finished whole sound, refills a stream's finished buffers.
  void update();

  // Holds a source that OpenAL reports as playing.
  bool is_playing();
  // Reads OpenAL's error; on an error the sound is stopped and true answered.
  bool check_error();
  // Decodes up to the PCM buffer's size and uploads it to the named buffer
  // (when it is not 0 and something was decoded). Answers the bytes decoded,
  // 0 at the end of the stream, or a negative decoder error (nothing
  // uploaded). A hard decoder error (anything but a hole in the data) makes
  // the sound undecodable for good, said once on stderr.
  int32_t fill_buffer(uint32_t buffer);
  // Decoding failed for good: the sound stopped and every play, restart or
  // seek does nothing from then on.
  bool undecodable() const;
  // Length of the whole stream in seconds; 0 when not opened.
  double duration();
  // Plays on from this sample frame; only while the sound holds a source.
  void seek_and_play(int64_t pcm_position);
  // Stored only; sounds are not placed in space.
  void set_position(const XS_VECTOR3 &position);
  // Gain of the source. Kept by the sound, so a source taken later (a delayed
  // start, a replay) starts at the last gain set; 1 until one is set.
  void set_gain(float gain);
  float gain() const;

  bool playing() const;
  bool looping() const;
  void set_looping(bool looping);
  bool whole() const { return whole_; }
  int32_t channels() const { return channels_; }
  int32_t rate() const { return rate_; }
  // A count of interleaved samples as sample frames, and a count of sample
  // frames as seconds; 0 before the sound decodes.
  int32_t frames_of_samples(int32_t samples) const {
    return channels_ > 0 ? samples / channels_ : 0;
  }
  float seconds_of_frames(int32_t frames) const {
    return rate_ > 0 ? static_cast<float>(frames) / rate_ : 0.0f;
  }
  // The stream's comment record: the encoder's vendor text and the user
  // comments ("TITLE=..."), empty before the sound decodes.
  std::string vendor() const { return vendor_; }
  const std::vector<std::string> &comments() const { return comments_; }
  int32_t pcm_size() const { return pcm_size_; }
  // Decoded samples the sound keeps itself: a stream's refill block; none
  // for a whole sound, whose samples OpenAL holds.
  size_t pcm_bytes_held() const { return pcm_.capacity(); }
  // The Vorbis decoder (its tables and its state, some 100 KiB) is kept only
  // while it may decode again: a stream, or a whole sound without a device.
  bool decoder_held() const { return decoder_open_; }
  int32_t buffer_count() const { return buffer_count_; }
  // The held source (0 for none) and the buffers the sound owns (0 for none).
  uint32_t source() const;
  uint32_t buffer(int index) const;

  // Number of OpenAL sources that exist, over all sounds.
  static int32_t sources_in_use();

  // For the device closing: stops, gives back every OpenAL object and stays
  // silent from now on, as a sound opened without a device.
  void leave_context();

private:
  // Opens the decoder on the reader's bytes and reads the stream's format.
  bool open_decoder();
  // Decodes the whole sound into a new buffer, then closes the decoder.
  bool decode_whole();
  // Decodes into the free stream buffers and queues them; a looping stream
  // that ends is rewound and decoded on at once. False on a decoder error.
  bool refill_stream_buffers();
  void update_stream();
  void delete_buffers();
  void close_decoder();

  OggVorbis_File *decoder_ = nullptr;
  // The decoder opened the bytes and must be cleared.
  bool decoder_open_ = false;
  vorbis_info *info_ = nullptr;
  XC_OGG_MEMORY_READER reader_;

  int32_t pcm_size_ = 0;
  std::vector<uint8_t> pcm_;
  int32_t buffer_count_ = 1;
  std::string vendor_;
  std::vector<std::string> comments_;
  float gain_ = 1.0f;
  int32_t channels_ = 0;
  int32_t rate_ = 0;
  double duration_ = 0.0;
  int32_t format_ = 0;
  XS_VECTOR3 position_;

  // The context current at open; null keeps the sound silent.
  void *context_ = nullptr;
  uint32_t source_ = 0;
  // Whole: the first holds the sound. Streamed: both circulate while playing.
  uint32_t buffers_[2] = {0, 0};
  // Stream buffers owned but not queued: waiting to be decoded into.
  uint32_t free_buffers_[2] = {0, 0};
  int32_t free_count_ = 0;
  // A stream that does not loop has nothing more to decode; it stops once the
  // source has played what is queued.
  bool stream_ended_ = false;

  bool whole_ = false;
  bool undecodable_ = false;
  bool playing_ = false;
  bool looping_ = false;
  float start_delay_ = 0.0f;
};

} // namespace VEX
