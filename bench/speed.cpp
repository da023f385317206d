// Each benchmark runs our code and its reference by turns, so that both meet the same machine.
// It shows the seconds of each, their ratio, and the ratio that we mean to stay under.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <orvane/reg_val.h>
#include <orvane/signing.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "bench/bare.h"
#include "checksum/crc32_dynamic.h"

namespace {

constexpr DWORD kMiB = 1 << 20;
constexpr const char* kMessage = "Orvane 5.0";

template <typename Work>
double Seconds(Work& work) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(work());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The reference's time is multiplied by `scale` where it has that much less to do.
template <typename Ours, typename Reference>
void Compare(benchmark::State& state, double limit, Ours ours, Reference reference,
             double scale = 1) {
  double oursTotal = 0;
  double referenceTotal = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = Seconds(ours);
    state.SetIterationTime(seconds);
    oursTotal += seconds;
    referenceTotal += Seconds(reference) * scale;
  }
  state.counters["ours"] = {oursTotal, benchmark::Counter::kAvgIterations};
  state.counters["reference"] = {referenceTotal, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = oursTotal / referenceTotal;
  state.counters["limit"] = limit;
}

std::vector<BYTE> RandomBytes(DWORD count) {
  std::vector<BYTE> bytes(count);
  std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return BYTE(random()); });
  return bytes;
}

struct SignedMessage {
  SignedMessage() {
    generateKeyPair(privateKey, publicKey);
    signMessage(privateKey, kMessage, signature);
  }

  char privateKey[13] = {};
  char publicKey[17] = {};
  char signature[17] = {};
};

struct BinaryValue {
  explicit BinaryValue(DWORD size) : bytes(RandomBytes(size)), value(bytes.data(), size) {}

  orvane::Index Format() { return value.GetFormattedValue(true, true).GetLength(); }
  [[nodiscard]] DWORD Parse() const { return CRegVal(text.GetString(), REG_BINARY).GetSize(); }

  std::vector<BYTE> bytes;
  CRegVal value;
  CString text = value.GetFormattedValue(true, true);
};

void GenerateKeyPair(benchmark::State& state) {
  SignedMessage m;
  Compare(
      state, 1.05, [&] { return generateKeyPair(m.privateKey, m.publicKey); },
      [&] { return bare::GenerateKeyPair(m.privateKey, m.publicKey); });
}

void SignMessage(benchmark::State& state) {
  SignedMessage m;
  Compare(
      state, 1.05, [&] { return signMessage(m.privateKey, kMessage, m.signature); },
      [&] { return bare::Sign(m.privateKey, kMessage, m.signature); });
}

void VerifyMessage(benchmark::State& state) {
  const SignedMessage m;
  if (!bare::Verify(m.publicKey, kMessage, m.signature)) {
    state.SkipWithError("the reference refuses a good signature");
  }
  Compare(
      state, 1.05, [&] { return verifyMessage(m.publicKey, kMessage, m.signature); },
      [&] { return bare::Verify(m.publicKey, kMessage, m.signature); });
}

void Checksum4MiB(benchmark::State& state) {
  const std::vector<BYTE> bytes = RandomBytes(4 * kMiB);
  CCrc32Dynamic checksum;
  checksum.BuildTable();
  DWORD crc = 0;
  Compare(
      state, 1.05, [&] { return checksum.ChecksumBuffer(bytes.data(), 4 * kMiB, crc); },
      [&] { return bare::Crc32(bytes); });
}

void Format1MiB(benchmark::State& state) {
  BinaryValue binary(kMiB);
  Compare(
      state, 0.5, [&] { return binary.Format(); }, [&] { return bare::PrintBytes(binary.bytes); });
}

void Parse1MiB(benchmark::State& state) {
  const BinaryValue binary(kMiB);
  const std::string text = bare::PrintBytes(binary.bytes);
  Compare(state, 0.5, [&] { return binary.Parse(); }, [&] { return bare::ScanBytes(text); });
}

// The reference is our own time at 1 MiB, sixteen times over.
//
// Both sizes have to give their pages back after each run. Left alone, malloc recycles the smaller
// text's pages but maps the larger one's afresh, and the ratio shows the price of a page fault
// instead of how the work grows.
template <auto kWork>
void AtSixteenMiB(benchmark::State& state) {
  BinaryValue large(16 * kMiB);
  BinaryValue small(kMiB);
  const auto run = [](BinaryValue& binary) {
    const auto result = (binary.*kWork)();
    malloc_trim(0);
    return result;
  };
  Compare(state, 3, [&] { return run(large); }, [&] { return run(small); }, 16);
}

void Format16MiB(benchmark::State& state) { AtSixteenMiB<&BinaryValue::Format>(state); }
void Parse16MiB(benchmark::State& state) { AtSixteenMiB<&BinaryValue::Parse>(state); }

void Settings(benchmark::internal::Benchmark* bench) {
  bench->UseManualTime()->MinTime(1)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(GenerateKeyPair)->Apply(Settings);
BENCHMARK(SignMessage)->Apply(Settings);
BENCHMARK(VerifyMessage)->Apply(Settings);
BENCHMARK(Checksum4MiB)->Apply(Settings);
BENCHMARK(Format1MiB)->Apply(Settings);
BENCHMARK(Parse1MiB)->Apply(Settings);
BENCHMARK(Format16MiB)->Apply(Settings);
BENCHMARK(Parse16MiB)->Apply(Settings);

}  // namespace
