#pragma once
// A stretch of consecutive records of a table, computed together on one
// thread and written in input order.
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct RowBlock {
    // The records' texts, one after another, and where each ends.
    std::string text;
    std::vector<std::size_t> textEnds;
    std::vector<long> lines;  // the line each record starts on
    // What each computed row writes, one after another, and where each ends
    // (a skipped row writes nothing).
    std::string out;
    std::vector<std::size_t> outEnds;
    long skipped = 0;
    // What ended the run at the record outEnds.size(), if anything: the rows
    // before it are written, then it is raised.
    std::exception_ptr stop;

    std::size_t Records() const { return lines.size(); }
    std::string_view Record(std::size_t i) const
    {
        const std::size_t start = i == 0 ? 0 : textEnds[i - 1];
        return std::string_view(text).substr(start, textEnds[i] - start);
    }
    void Add(std::string_view record, long line)
    {
        text.append(record);
        textEnds.push_back(text.size());
        lines.push_back(line);
    }
    // Whether a block holds enough to be worth a thread's turn.
    bool Full() const { return lines.size() >= kRows || text.size() >= kBytes; }
    // Gives back memory that records of megabytes took, so that blocks
    // waiting to be filled hold little.
    void Trim()
    {
        if (text.capacity() > 4 * kBytes || out.capacity() > 16 * kBytes) {
            std::string().swap(text);
            std::string().swap(out);
        }
    }
    // Emptied, keeping its memory for the next stretch.
    void Clear()
    {
        text.clear();
        textEnds.clear();
        lines.clear();
        out.clear();
        outEnds.clear();
        skipped = 0;
        stop = nullptr;
    }

    static constexpr std::size_t kRows = 2048;
    static constexpr std::size_t kBytes = std::size_t{1} << 18;
};

}  // namespace cli
