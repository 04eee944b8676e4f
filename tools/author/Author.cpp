/*
 * Runs a named command on an asset or on a component of a scene or template, and writes the
 * outcome back into the JSON file. A request first loads its file, whose class decides between the
 * two paths; the command then changes live values, and these are turned back into JSON. Saving
 * comes last, so a command that fails leaves the requested file as it was. Commands can also be
 * listed by the class that declares them.
 */
#include "author/Author.h"

#include "author/AuthoredForm.h"
#include "author/ObjectDocument.h"
#include "author/TextPatch.h"
#include "data/databases/DatabaseLoader.h"
#include "platform/core/Guard.h"
#include "platform/host/native/DiskStore.h"
#include "platform/reflect/JsonReader.h"
#include "platform/render/Camera.h"
#include "platform/scene/Documents.h"
#include "platform/scene/SceneBuilder.h"

#include <fmt/core.h>

#include <filesystem>

namespace hearthline::Author {
namespace {

/// A JSON file as it was read.
class JsonFile {
public:
    // The path is made absolute first, so that a bare file name also has a parent folder for the
    // store.
    explicit JsonFile(const std::string& path)
        : _path(std::filesystem::absolute(path)), _store(_path.parent_path(), Durability::Synced) {
        if (!_store.Size(_path.filename())) throw ArgumentError("there is no file " + path);
        _text = _store.Read(_path.filename());
        _document = *Documents::Parse(_text, path);
    }

    const Json& Document() const { return _document; }
    std::string Path() const { return _path; }

    /// The class of an asset; null for a scene or a template.
    const Type* AssetType() const {
        // Without a class of its own, an asset is known by its file name: `Shop.json` is looked up
        // as Shop. A type with `toEntity` does not count as an asset.
        const bool isNamed = _document.contains("class") && _document["class"].is_string();
        const Type* type = Classes::Find(isNamed ? _document["class"].get<std::string>() : _path.stem().string());
        return type && !type->toEntity ? type : nullptr;
    }

    std::string Save(const Json& document) {
        // Equal documents leave the file untouched. Otherwise the original text is patched, which
        // is why it is kept beside the parsed form.
        if (document == _document) return "Nothing changed in " + Path() + "\n";
        _store.Write(_path.filename(), PatchJsonText(_text, document));
        return "Saved " + Path() + "\n";
    }

private:
    std::filesystem::path _path;
    DiskStore _store;
    std::string _text;
    Json _document;
};

const Member* FindCommand(const Type& type, const std::string& name) {
    for (const Member* member : type.AllMembers()) {
        if (member->kind == Member::Kind::Command && member->name == name) return member;
    }
    return nullptr;
}

Value Call(const Value& target, const Request& request) {
    const Member* command = FindCommand(target.GetType(), request.command);
    if (!command) throw ArgumentError(fmt::format("{} has no command {}", target.GetType().name, request.command));
    std::vector<Value> arguments;
    arguments.reserve(request.arguments.size());
    for (const std::string& argument : request.arguments) arguments.push_back(ValueOf(argument));

    // A command may report an exception and still return. A higher count afterwards turns that
    // into an error, before the caller gets to save.
    const int earlierExceptions = ReportedExceptionCount();
    Value result = target.Call(*command, arguments);
    if (ReportedExceptionCount() > earlierExceptions) throw Error(request.command + " failed");
    return result;
}

Value ReadAsset(const JsonFile& file, const Type& type) {
    Json fields = file.Document();
    // This entry names the type and is not one of its fields.
    if (fields.contains("class")) fields.erase("class");
    Value asset = Value::Make(type);
    JsonReader(JsonReader::Form::Authored, file.Path(), SceneBuilder::ResolveInAsset).Read(fields, asset);
    return asset;
}

// The file is read into a second, unchanged asset, which gives the update a state before the
// command to set against the one after it. `asset` must therefore be of the type that the file
// describes.
std::string SaveAsset(JsonFile& file, const Value& asset) {
    Json document = file.Document();
    AuthoredForm().Update(document, AuthoredForm().Full(ReadAsset(file, asset.GetType())), asset);
    return file.Save(document);
}

/// Tells a command's result; a command that returns an asset asks for it to be saved.
std::string Report(const Value& result, const Request& request) {
    if (!result) return "";
    if (result.GetType().kind == Type::Kind::Asset && result.Unwrapped()) {
        JsonFile file(request.assetFolder + "/" + Resources::PathOf(result.Unwrapped().Data()) + ".json");
        return SaveAsset(file, result.Unwrapped());
    }
    // A string is printed as it is, without the quotes and escapes that JSON would add.
    const Json written = AuthoredForm().Full(result);
    return (written.is_string() ? written.get<std::string>() : written.dump()) + "\n";
}

// `Hero:Canvas` names the component outright. Plain `Hero` takes the first component of that
// object that has the command, so the order of components matters when several have it.
Value ChooseComponent(const ObjectDocument& objects, const Request& request) {
    const std::size_t colon = request.object.find(':');
    const SceneObject& object = objects.Find(request.object.substr(0, colon));
    if (colon != std::string::npos) {
        const Component* named = SceneBuilder::FindComponent(object, request.object.substr(colon + 1));
        if (!named) throw ArgumentError("there is no component " + request.object);
        return Value::OfListed(*named);
    }
    for (const auto& component : object.Components()) {
        Value value = Value::OfListed(*component);
        if (FindCommand(value.GetType(), request.command)) return value;
    }
    throw ArgumentError(fmt::format("no component of {} has a command {}", object.Path(), request.command));
}

std::string RunOnObjects(JsonFile& file, const Request& request) {
    // Components count on the databases, which a scene loader would have loaded before them.
    DatabaseLoader::Load();
    // The document's own camera never runs, and the layout commands ask one for the screen's shape.
    SceneObject::Create("Author's camera").AddComponent<Camera>();
    const ObjectDocument objects(file.Document(), request.file);
    const Value result = Call(ChooseComponent(objects, request), request);

    const Json updated = objects.Updated();
    // The result is built once more from its JSON before anything is written, so a change that
    // could not be loaded again is refused.
    try {
        const ObjectDocument reread(updated, request.file);
    } catch (const DataError& error) {
        throw DataError(fmt::format("what {} did cannot be saved: {}", request.command, error.what()));
    }
    // Comes before the save because it may write a returned asset; if that throws, the scene file
    // is still unchanged.
    const std::string report = Report(result, request);
    return report + file.Save(updated);
}

// Gives the bare name for a command without parameters, and otherwise a form such as `Move(int,
// int)`.
std::string Signature(const Member& command) {
    std::string parameters;
    for (const TypeGetter parameter : command.parameters)
        parameters += (parameters.empty() ? "" : ", ") + parameter().name;
    return parameters.empty() ? command.name : command.name + "(" + parameters + ")";
}

}  // namespace

std::string ListCommands() {
    // An abstract class is not listed itself, but can be reached through those that derive from it.
    std::map<std::string, const Type*> types;
    for (const Type* listed : Classes::All()) {
        // Keyed by the declaring class, so an inherited command is listed once, and the map puts
        // the classes in order of name.
        for (const Member* member : listed->AllMembers()) types[member->owner().name] = &member->owner();
    }
    std::string list;
    for (const auto& [name, type] : types) {
        std::string commands;
        for (const Member& member : type->members) {
            if (member.kind == Member::Kind::Command) commands += (commands.empty() ? "" : ", ") + Signature(member);
        }
        if (!commands.empty()) list += fmt::format("{}: {}\n", name, commands);
    }
    return list;
}

// Without an asset type the file is taken for a scene or template. An asset has no objects inside,
// so a request that names one is refused before the command runs.
std::string Run(const Request& request) {
    JsonFile file(request.file);
    const Type* type = file.AssetType();
    if (!type) return RunOnObjects(file, request);
    if (!request.object.empty())
        throw ArgumentError(request.file + " is an asset, and has no object " + request.object);

    const Value asset = ReadAsset(file, *type);
    // The command changes `asset` in place, and the save below writes it. If the command returns
    // an asset, that one is saved first, within the report.
    const std::string report = Report(Call(asset, request), request);
    return report + SaveAsset(file, asset);
}

}  // namespace hearthline::Author
