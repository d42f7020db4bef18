/*
 * Records what each camera pass would draw, then compares two such records to find the blocks that
 * differ. Both frames must have been through record before damageSince sets one against the other.
 * Passes hold index ranges into items_, and items hold byte ranges into a fingerprint, so record
 * clears and refills all of them together. damageSince pairs passes by position and renderables by
 * creation number, and the helpers above it keep the resulting blocks disjoint and few.
 */
#include "engine/render/drawn_frame.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

std::vector<Camera*> camerasByDepth(const Scene& scene) {
    std::vector<Camera*> cameras;
    scene.forEachLiveInFamily(kCameraFamily, [&](Component& c) { cameras.push_back(static_cast<Camera*>(&c)); });
    // Stable, so cameras of equal depth keep the scene's order; damageSince pairs passes by
    // position and relies on it.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

// Adds a block to disjoint blocks, joining it with every block it touches (and what they then
// touch), so the blocks stay apart and each pixel is drawn once.
void addBlock(std::vector<PixelRect>& blocks, PixelRect block) {
    if (block.empty()) return;
    // A join can grow the block over one already passed, so the scan starts again. With
    // (6,0)-(10,4) and (0,0)-(4,20) stored, a new (2,15)-(12,20) meets only the second, but their
    // union (0,0)-(12,20) covers the first too. Each join removes a block, so the loop ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = blocks.begin(); it != blocks.end(); ++it) {
            if (!it->touches(block)) continue;
            block = block.united(*it);
            blocks.erase(it);
            joined = true;
            break;
        }
    }
    blocks.push_back(block);
}

long long area(const PixelRect& r) { return r.empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

// Joins the two blocks whose union covers the fewest pixels neither covers (and then whatever
// that union touches).
void joinCheapestPair(std::vector<PixelRect>& blocks) {
    // Needs at least two blocks, which holds because damageSince calls this only above
    // kMostBlocks.
    size_t first = 0, second = 1;
    long long cheapest = -1;
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            // The blocks are disjoint, so this is never negative and -1 can mean that no pair was
            // seen yet. Two 10x10 blocks in one row with a gap of 10 add 300 - 100 - 100 = 100.
            const long long added = area(blocks[i].united(blocks[j])) - area(blocks[i]) - area(blocks[j]);
            if (cheapest < 0 || added < cheapest) std::tie(first, second, cheapest) = std::tuple(i, j, added);
        }
    const PixelRect joined = blocks[first].united(blocks[second]);
    // second is the larger index, so erasing it first leaves first valid.
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(second));
    blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(first));
    addBlock(blocks, joined);
}

}  // namespace

void DrawnFrame::record(const Scene& scene, const SDL_Rect& viewport) {
    whole_.clear();
    screenItems_.clear();
    passes_.clear();
    items_.clear();
    // Item blocks count from the viewport's own corner; its place in the window goes into whole_
    // instead, so moving it redraws everything.
    viewport_ = {0, 0, viewport.w, viewport.h};
    whole_.addViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    for (Camera* camera : camerasByDepth(scene)) {
        const bool intoTexture = camera->targetTexture != nullptr;
        whole_.addCamera(*camera);
        Pass pass{camera, intoTexture, items_.size(), items_.size()};
        // Texture passes write into whole_, so any change in them makes damageSince ask for a full
        // redraw. Their items' byte ranges therefore index whole_, not screenItems_.
        FrameFingerprint& print = intoTexture ? whole_ : screenItems_;
        FrameFingerprint::Recorder recorder(print, *camera);
        for (Renderable* r : RenderSystem::drawOrder(*camera, scene)) {
            // One recorder serves the whole pass, so the block is reset for each renderable.
            recorder.touched = {};
            const size_t begin = print.size();
            r->draw(recorder);
            items_.push_back({r, r->creationOrder(), begin, print.size(), recorder.touched.intersected(viewport_)});
        }
        pass.endItem = items_.size();
        passes_.push_back(pass);
    }
}

// An empty list means nothing needs drawing, while nullopt means everything does.
std::optional<std::vector<PixelRect>> DrawnFrame::damageSince(const DrawnFrame& shown) const {
    if (!(whole_ == shown.whole_) || passes_.size() != shown.passes_.size()) return std::nullopt;
    std::vector<PixelRect> blocks;
    for (size_t p = 0; p < passes_.size(); ++p) {
        const Pass& now = passes_[p];
        const Pass& then = shown.passes_[p];
        if (now.intoTexture) continue;  // its whole record is in whole_
        // Mostly each renderable is where it was in the order; the index is made when one is not.
        std::unordered_map<uint64_t, size_t> shownAt;
        auto shownIndexOf = [&](uint64_t creation, size_t guess) -> std::optional<size_t> {
            if (guess < then.endItem && shown.items_[guess].creation == creation) return guess;
            if (shownAt.empty())
                for (size_t i = then.firstItem; i < then.endItem; ++i) shownAt.emplace(shown.items_[i].creation, i);
            const auto found = shownAt.find(creation);
            return found == shownAt.end() ? std::nullopt : std::optional<size_t>(found->second);
        };
        std::vector<bool> stillThere(then.endItem - then.firstItem, false);
        // The next match is expected right after the last one. With A B C D shown and A C D now, C
        // is guessed at 1, found at 2 through the index, and D is then guessed right at 3. B stays
        // unmarked, and its old block is added after the loop.
        size_t lastMatched = 0;
        bool first = true;
        for (size_t i = now.firstItem; i < now.endItem; ++i) {
            const Item& item = items_[i];
            const std::optional<size_t> found = shownIndexOf(item.creation, first ? then.firstItem : lastMatched + 1);
            if (!found) {
                addBlock(blocks, item.touched);
                continue;
            }
            const Item& before = shown.items_[*found];
            // Two renderables that swapped places in the drawing order may swap what is on top
            // anywhere they meet.
            if (!first && *found < lastMatched) return std::nullopt;
            first = false;
            lastMatched = *found;
            // found indexes all of the shown frame's items, while stillThere covers this pass
            // alone, hence the offset.
            stillThere[*found - then.firstItem] = true;
            if (item.touched == before.touched &&
                screenItems_.bytes(item.begin, item.end) == shown.screenItems_.bytes(before.begin, before.end))
                continue;
            addBlock(blocks, before.touched);
            addBlock(blocks, item.touched);
        }
        for (size_t i = then.firstItem; i < then.endItem; ++i)
            if (!stillThere[i - then.firstItem]) addBlock(blocks, shown.items_[i].touched);
    }
    while (blocks.size() > kMostBlocks) joinCheapestPair(blocks);
    return blocks;
}

}  // namespace engine
