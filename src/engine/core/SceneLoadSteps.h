#pragma once
// Work a scene wants done while it loads in the background (SceneManager::LoadSceneAsync), run a
// slice per frame: decoding and uploading its pictures, say, so that its first frame need not.
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class SceneLoadSteps {
public:
    using Step = std::function<void()>;
    // A piece of a step: true when the step is done, false to be called again.
    using Piece = std::function<bool()>;
    using Seconds = std::chrono::duration<double>;

    void Add(Step step);
    // A step done in pieces (a picture decoded a band at a time), a piece per call.
    void AddInPieces(Piece piece);
    // Runs steps (and pieces) in order for about `budget`: at least one (unless `atLeastOne` is
    // false), and no further one once the time left is shorter than the last one took.
    void RunSlice(Seconds budget, bool atLeastOne = true);
    // When above 0, a slice that must run one runs this many steps (or pieces) whatever they take
    // and any other slice none: a run on a simulated clock then loads in the same frames on any
    // machine.
    static inline int piecesPerSlice = 0;
    bool Done() const { return next_ >= steps_.size(); }
    // Share of the steps run, 0..1.
    float Progress() const;
    std::size_t Count() const { return steps_.size(); }

private:
    std::vector<Piece> steps_;
    std::size_t next_ = 0;
    Seconds last_{0};  // what the last piece took, also in an earlier slice
};

}  // namespace engine
