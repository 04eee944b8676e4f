#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Math.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hearthline {

/// A fault in a mesh recipe; its message starts with the file and the line.
class RecipeError : public DataError {
public:
    RecipeError(const std::string& where, const std::string& problem) : DataError(where + ": " + problem) {}
};

/// One line of a recipe: a shape or a part, and the numbers given for each of its attributes.
struct RecipeStep {
    std::string where;
    std::string name;
    std::map<std::string, std::vector<float>> attributes;

    bool Has(const std::string& attribute) const { return attributes.count(attribute) != 0; }

    float Number(const std::string& attribute, float fallback) const;

    /// The attribute's three numbers from `first` on; a single number stands for all three.
    Vec3 Vector(const std::string& attribute, Vec3 fallback, std::size_t first = 0) const;
};

/// A recipe and the files it includes, read into steps and named parts.
class RecipeBook {
public:
    using Reader = std::function<std::string(const std::string& name)>;

    RecipeBook(const std::string& name, Reader reader);

    const std::vector<RecipeStep>& Steps() const { return _steps; }
    /// The steps after a line `shadow`, which make a plainer shape to cast the shadow; empty when the whole
    /// mesh casts it.
    const std::vector<RecipeStep>& ShadowSteps() const { return _shadowSteps; }

    /// The steps of the part of that name, or null.
    const std::vector<RecipeStep>* Part(const std::string& name) const;

private:
    using Words = std::vector<std::string>;

    void ReadFile(const std::string& name);
    void ReadLine(const Words& words, const std::string& where);
    RecipeStep ReadStep(const Words& words, const std::string& where) const;
    std::vector<float> ReadColor(const std::string& word, const std::string& where) const;

    Reader _reader;
    std::vector<std::string> _filesRead;
    std::map<std::string, std::vector<float>> _paints;
    std::map<std::string, std::vector<RecipeStep>> _parts;
    std::vector<RecipeStep> _steps;
    std::vector<RecipeStep> _shadowSteps;
    bool _readingShadow = false;
    std::string _openPart;
};

}  // namespace hearthline
