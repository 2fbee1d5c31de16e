#include "platform/xc_sound.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <limits>
#include <mutex>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_mutex.hpp"

namespace VEX {

namespace {

// Sources that exist, over all sounds; changed only under the audio lock.
int32_t g_source_count = 0;

// OpenAL takes samples in the host's byte order.
constexpr int kBigEndianSamples =
    __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 1 : 0;

uint32_t acquire_al_source() {
  if (g_source_count >= XC_SOUND::MAX_SOURCES)
    return 0;
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR || source == 0)
    return 0;
  ++g_source_count;
  return source;
}

void release_al_source(uint32_t &source) {
  if (source == 0)
    return;
  ALuint name = source;
  alSourceStop(name);
  alDeleteSources(1, &name);
  --g_source_count;
  source = 0;
}

ALint source_int(uint32_t source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

// Every link of a chained stream must have the first link's one or two
// channels: the sound has one OpenAL format for all of it.
bool channels_supported(OggVorbis_File *decoder, int channels) {
  if (channels < 1 || channels > 2)
    return false;
  const long links = ov_streams(decoder);
  for (long link = 0; link < links; ++link) {
    const vorbis_info *info = ov_info(decoder, static_cast<int>(link));
    if (!info || info->channels != channels)
      return false;
  }
  return true;
}

} // namespace

XC_SOUND::~XC_SOUND() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (context_) {
    release_al_source(source_);
    delete_buffers();
    alGetError();
  }
  close_decoder();
  delete decoder_;
}

void XC_SOUND::close_decoder() {
  if (decoder_open_)
    ov_clear(decoder_);
  decoder_open_ = false;
  info_ = nullptr;
}

int32_t XC_SOUND::open(const void *bytes, int32_t byte_count,
                       int32_t buffer_count, bool whole) {
  if (decoder_)
    return XR_UNDECODABLE;
  buffer_count_ = buffer_count;
  whole_ = whole;
  reader_ = XC_OGG_MEMORY_READER(bytes, byte_count);
  decoder_ = new OggVorbis_File();
  if (!open_decoder())
    return XR_UNDECODABLE;
  channels_ = info_->channels;
  rate_ = static_cast<int32_t>(info_->rate);
  duration_ = ov_time_total(decoder_, -1);
  if (const vorbis_comment *comment = ov_comment(decoder_, -1)) {
    vendor_ = comment->vendor ? comment->vendor : "";
    for (int i = 0; i < comment->comments; ++i)
      comments_.emplace_back(comment->user_comments[i],
                             comment->comment_lengths[i]);
  }
  format_ = channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;

  if (whole_) {
    // Four bytes per sample frame: room for 16-bit stereo.
    const ogg_int64_t frames = ov_pcm_total(decoder_, -1);
    if (frames < 0 || frames > std::numeric_limits<int32_t>::max() / 4)
      return XR_UNDECODABLE;
    pcm_size_ = static_cast<int32_t>(frames * 4);
  } else {
    pcm_size_ = STREAM_BUFFER_BYTES;
  }

  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  context_ = alcGetCurrentContext();
  if (!whole_)
    pcm_.resize(static_cast<size_t>(pcm_size_));
  if (!context_ || !whole_)
    return 1;
  return decode_whole() ? 1 : XR_UNDECODABLE;
}

bool XC_SOUND::decode_whole() {
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR)
    return false;
  buffers_[0] = buffer;
  // The samples are decoded once into a block that OpenAL copies into its
  // buffer: the block goes as soon as it is copied.
  pcm_.resize(static_cast<size_t>(pcm_size_));
  const int32_t filled = fill_buffer(buffers_[0]);
  std::vector<uint8_t>().swap(pcm_);
  if (filled < 0)
    return false;
  // Nothing is decoded again (a replay rewinds the source, not the stream):
  // the decoder's tables go too.
  close_decoder();
  return true;
}

bool XC_SOUND::open_decoder() {
  const ov_callbacks callbacks = {
      XC_OGG_MEMORY_READER::vorbis_read, XC_OGG_MEMORY_READER::vorbis_seek,
      XC_OGG_MEMORY_READER::vorbis_close, XC_OGG_MEMORY_READER::vorbis_tell};
  // A failed open has cleaned up after itself.
  if (reader_.data_size() == 0 ||
      ov_open_callbacks(&reader_, decoder_, nullptr, 0, callbacks) < 0)
    return false;
  decoder_open_ = true;
  info_ = ov_info(decoder_, -1);
  return info_ && channels_supported(decoder_, info_->channels) &&
         info_->rate > 0 && info_->rate <= std::numeric_limits<int32_t>::max();
}

bool XC_SOUND::reads_given_bytes() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return decoder_open_;
}

int32_t XC_SOUND::fill_buffer(uint32_t buffer) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (!decoder_open_ || !info_)
    return OV_EINVAL;
  // After a hard error the decoder's state is unusable: libvorbis divides
  // by zero when asked again.
  if (undecodable_)
    return OV_EBADLINK;
  // A whole sound's samples are in its OpenAL buffer: nothing to decode.
  if (pcm_.size() < static_cast<size_t>(pcm_size_))
    return OV_EINVAL;
  int32_t filled = 0;
  while (filled < pcm_size_) {
    int section = 0;
    const long n =
        ov_read(decoder_, reinterpret_cast<char *>(&pcm_[filled]),
                pcm_size_ - filled, kBigEndianSamples, 2, 1, &section);
    if (n == 0)
      break;
    // A gap in the data: the decoder has resynchronised and goes on after it.
    if (n == OV_HOLE)
      continue;
    if (n < 0) {
      undecodable_ = true;
      std::fprintf(stderr,
                   "A sound cannot be decoded further (error %ld): it stops "
                   "and stays silent.\n",
                   n);
      return static_cast<int32_t>(n);
    }
    filled += static_cast<int32_t>(n);
  }
  if (buffer != 0 && filled > 0 && context_) {
    alBufferData(buffer, format_, pcm_.data(), filled, rate_);
    alGetError();
  }
  return filled;
}

int32_t XC_SOUND::play() {
  if (!context_)
    return 0;
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (playing_)
    return 1;
  if (undecodable_)
    return 0;
  source_ = acquire_al_source();
  if (source_ == 0)
    return 0;
  alSourcef(source_, AL_GAIN, gain_);
  playing_ = true;
  if (whole_) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffers_[0]));
    if (check_error())
      return 0;
  } else {
    ALuint names[2] = {0, 0};
    alGenBuffers(2, names);
    if (check_error())
      return 0;
    buffers_[0] = free_buffers_[0] = names[0];
    buffers_[1] = free_buffers_[1] = names[1];
    free_count_ = 2;
    stream_ended_ = false;
    // Only buffers that hold samples may be queued: OpenAL refuses to mix
    // an empty buffer with filled ones.
    refill_stream_buffers();
    if (!source_ || source_int(source_, AL_BUFFERS_QUEUED) == 0) {
      stop();
      return 0;
    }
  }
  alSourcePlay(source_);
  check_error();
  return 0;
}

void XC_SOUND::stop() {
  if (!context_)
    return;
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (source_ == 0)
    return;
  if (decoder_open_ && !undecodable_)
    ov_pcm_seek(decoder_, 0);
  release_al_source(source_);
  if (!whole_)
    delete_buffers();
  // Stopping cannot be undone further: an error here only leaves the sound
  // stopped, which it is.
  alGetError();
  playing_ = false;
}

void XC_SOUND::delete_buffers() {
  for (uint32_t &buffer : buffers_) {
    if (buffer != 0) {
      ALuint name = buffer;
      alDeleteBuffers(1, &name);
      buffer = 0;
    }
  }
  free_count_ = 0;
  stream_ended_ = false;
}

void XC_SOUND::restart() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  stop();
  play();
}

void XC_SOUND::play_delayed(float seconds) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (seconds <= 0.0f) {
    start_delay_ = 0.0f;
    play();
  } else {
    start_delay_ = seconds;
  }
}

bool XC_SOUND::check_error() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (alGetError() == AL_NO_ERROR)
    return false;
  stop();
  return true;
}

bool XC_SOUND::is_playing() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return source_ != 0 && playing_ &&
         source_int(source_, AL_SOURCE_STATE) == AL_PLAYING;
}

void XC_SOUND::update() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (start_delay_ > 0.0f) {
    // Counts down by the main thread's last step time once per update.
    start_delay_ -= xcFRAME_DELTA;
    if (start_delay_ <= 0.0f) {
      start_delay_ = 0.0f;
      play();
    }
    return;
  }
  if (!context_ || source_ == 0 || !playing_)
    return;
  if (!whole_) {
    update_stream();
  } else if (!is_playing()) {
    if (looping_)
      restart();
    else
      stop();
  }
}

void XC_SOUND::update_stream() {
  ALint processed = source_int(source_, AL_BUFFERS_PROCESSED);
  if (check_error())
    return;
  for (; processed > 0 && free_count_ < 2; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    if (check_error())
      return;
    free_buffers_[free_count_++] = buffer;
  }
  refill_stream_buffers();
  if (source_ == 0)
    return;
  // Nothing left to play: the stream has ended and the source has played
  // all of it, or the decoder fails and the source has run dry.
  if (source_int(source_, AL_BUFFERS_QUEUED) == 0) {
    stop();
    return;
  }
  // The source ran dry before a refill (the audio thread came late).
  if (source_int(source_, AL_SOURCE_STATE) != AL_PLAYING) {
    alSourcePlay(source_);
    check_error();
  }
}

bool XC_SOUND::refill_stream_buffers() {
  while (free_count_ > 0 && !stream_ended_) {
    ALuint buffer = free_buffers_[free_count_ - 1];
    int32_t n = fill_buffer(buffer);
    if (n == 0 && looping_) {
      ov_pcm_seek(decoder_, 0);
      n = fill_buffer(buffer);
    }
    if (n == 0) {
      stream_ended_ = true;
      break;
    }
    // Kept free: the next update decodes into it again, unless the stream
    // can never be decoded again, which ends it at once.
    if (n < 0) {
      if (undecodable_)
        stop();
      return false;
    }
    alSourceQueueBuffers(source_, 1, &buffer);
    if (check_error())
      return false;
    --free_count_;
  }
  return true;
}

double XC_SOUND::duration() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return duration_;
}

void XC_SOUND::seek_and_play(int64_t pcm_position) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (source_ == 0 || undecodable_ || (!whole_ && !decoder_open_))
    return;
  alSourceStop(source_);
  if (whole_) {
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(pcm_position));
  } else {
    // A stopped source has processed everything queued; the buffers are
    // decoded anew from the new place.
    ALint queued = source_int(source_, AL_BUFFERS_QUEUED);
    for (; queued > 0 && free_count_ < 2; --queued) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      free_buffers_[free_count_++] = buffer;
    }
    stream_ended_ = false;
    ov_pcm_seek(decoder_, pcm_position);
    refill_stream_buffers();
  }
  if (check_error() || source_ == 0)
    return;
  alSourcePlay(source_);
  check_error();
}

void XC_SOUND::set_position(const XS_VECTOR3 &position) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  position_ = position;
}

void XC_SOUND::set_gain(float gain) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  gain_ = gain;
  if (source_ == 0)
    return;
  alSourcef(source_, AL_GAIN, gain);
  check_error();
}

float XC_SOUND::gain() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return gain_;
}

bool XC_SOUND::playing() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return playing_;
}

bool XC_SOUND::undecodable() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return undecodable_;
}

bool XC_SOUND::looping() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return looping_;
}

void XC_SOUND::set_looping(bool looping) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  looping_ = looping;
}

uint32_t XC_SOUND::source() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return source_;
}

uint32_t XC_SOUND::buffer(int index) const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return index == 0 || index == 1 ? buffers_[index] : 0;
}

void XC_SOUND::leave_context() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  if (!context_)
    return;
  stop();
  delete_buffers();
  alGetError();
  context_ = nullptr;
  start_delay_ = 0.0f;
}

int32_t XC_SOUND::sources_in_use() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return g_source_count;
}

} // namespace VEX
