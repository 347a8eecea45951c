/*
 * Turns the JSON catalogue source into CatalogueContent and rejects anything the program could not
 * hold, reference or draw true to scale. ReadCatalogueSource parses the text and hands the tree to
 * a fresh SourceReader. The reader reads languages and systems first, then collects every record
 * id by kind, and only then reads the records, so any reference can be checked against a known id.
 * SourceObject wraps each JSON object, refuses unknown keys and builds the place text that every
 * error carries. Fail turns each problem into a SourceError. Texts are converted from UTF-8 to
 * Windows-1252, and texts by language may only use declared language codes.
 */
#include "CatalogueSource.h"

#include "platform/CodePage.h"
#include "platform/NumberFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>

namespace {

using Json = nlohmann::json;

// How far a symbol's line box may lie from [0, W] x [0, H].
constexpr double kBoxTolerance = 0.5;
// ReadPoint accepts connection type codes 0 through this value.
constexpr int32_t kLastConnectionType = 21;
// This matches the three range field sets that ReadPoint binds a point's ranges to.
constexpr std::size_t kRangeCount = 3;

// Every validation error ends here. The message is the place and then the problem, for example
// "article 7, order_number: expected a text, found 5".
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw SourceError(where + ": " + what);
}

// %g keeps numbers in messages short: 12.5 prints as "12.5" and 100.0 as "100".
std::string Number(double value)
{
    return platform::FormatText("%g", value);
}

// nlohmann keeps unsigned and signed integers apart, so both branches check the 32-bit range. A
// float such as 3.0 is neither kind and is rejected. For example, -1 passes through the second
// branch and 4294967296 fails.
int32_t ToInt(const Json& json, const std::string& where)
{
    if (json.is_number_unsigned()) {
        if (json.get<uint64_t>() <= INT32_MAX)
            return static_cast<int32_t>(json.get<uint64_t>());
    } else if (json.is_number_integer()) {
        const int64_t value = json.get<int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<int32_t>(value);
    }
    Fail(where, "expected a whole number within 32 bits, found " + json.dump());
}

// is_number covers integers too, so 5 reads as 5.0.
double ToDouble(const Json& json, const std::string& where)
{
    if (!json.is_number())
        Fail(where, "expected a number, found " + json.dump());
    return json.get<double>();
}

// A text of the source (UTF-8) as the program holds it (Windows-1252).
std::string ToProgramText(const Json& json, const std::string& where)
{
    if (!json.is_string())
        Fail(where, "expected a text, found " + json.dump());
    // Each code point must become exactly one byte, so a two-byte UTF-8 "ü" becomes a single byte.
    const std::string& utf8 = json.get_ref<const std::string&>();
    std::string text;
    for (char32_t c : platform::DecodeUtf8(utf8)) {
        const int byte = platform::UnicodeToCp1252(c);
        // A negative result means Windows-1252 has no byte for the character. The whole text is
        // then rejected rather than given a substitute.
        if (byte < 0)
            Fail(where, platform::FormatText("the text \"%s\" holds U+%04X, which Windows-1252 cannot hold",
                                             utf8.c_str(), static_cast<unsigned>(c)));
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

// The same reference comes back, so the call can be used inline wherever a list is read.
const Json& ToArray(const Json& json, const std::string& where)
{
    if (!json.is_array())
        Fail(where, "expected a list, found " + json.dump());
    return json;
}

// One JSON object of the source: only the listed keys are allowed.
class SourceObject {
public:
    // Unknown keys are refused once, here. Required keys are only checked when Get is called. The
    // wrapped Json is held by reference and must outlive this object.
    SourceObject(const Json& json, std::string where, std::initializer_list<const char*> allowed)
        : m_json(json), m_where(std::move(where))
    {
        if (!m_json.is_object())
            Fail(m_where, "expected an object, found " + m_json.dump());
        for (const auto& item : m_json.items()) {
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* key) { return item.key() == key; }))
                Fail(m_where, "unknown key \"" + item.key() + "\"");
        }
    }

    const std::string& Where() const { return m_where; }
    // Extends the place text for a key, for example "article 7" becomes "article 7, symbol".
    std::string Where(const char* key) const { return m_where + ", " + key; }
    bool Has(const char* key) const { return m_json.contains(key); }
    const Json& Get(const char* key) const
    {
        if (!Has(key))
            Fail(m_where, std::string("missing key \"") + key + "\"");
        return m_json.at(key);
    }

    int32_t Int(const char* key) const { return ToInt(Get(key), Where(key)); }
    // The fallback overloads use the fallback only when the key is absent; a key that is present
    // but has the wrong type still fails.
    int32_t Int(const char* key, int32_t fallback) const { return Has(key) ? Int(key) : fallback; }
    double Double(const char* key) const { return ToDouble(Get(key), Where(key)); }
    double Double(const char* key, double fallback) const { return Has(key) ? Double(key) : fallback; }
    std::string Text(const char* key) const { return ToProgramText(Get(key), Where(key)); }
    std::string Text(const char* key, const std::string& fallback) const { return Has(key) ? Text(key) : fallback; }
    // Only JSON true or false is accepted; 0 or "yes" fail rather than counting as a flag.
    bool Flag(const char* key, bool fallback) const
    {
        if (!Has(key))
            return fallback;
        if (!Get(key).is_boolean())
            Fail(Where(key), "expected true or false, found " + Get(key).dump());
        return Get(key).get<bool>();
    }
    // An optional list (absent: empty).
    const Json& List(const char* key) const
    {
        // The empty list is static, so the reference returned for an absent key stays valid after
        // the call.
        static const Json empty = Json::array();
        return Has(key) ? ToArray(Get(key), Where(key)) : empty;
    }

private:
    const Json& m_json;
    std::string m_where;
};

// Validation state grows as Read goes on. ReadLanguage fills m_languageCodes before any Texts call
// uses it. ReadSystem fills m_systemIds before library objects reference systems. CollectIds fills
// the other id sets before any record is read.
class SourceReader {
public:
    CatalogueContent Read(const Json& root);

private:
    void CollectIds(const Json& records, const char* kind, std::set<int32_t>& ids);
    StringMap Texts(const SourceObject& owner, const char* key, bool germanRequired = true) const;
    void ReadMedia(const SourceObject& owner, int32_t& gas, int32_t& water, int32_t& sewage) const;
    int32_t Reference(const SourceObject& owner, const char* key, const std::set<int32_t>& ids,
                      const char* kind) const;
    std::string CategoryList(const SourceObject& owner, const char* key) const;

    void ReadLanguage(const Json& json, std::size_t index, CatalogueContent& content);
    void ReadSystem(const Json& json, std::size_t index, CatalogueContent& content);
    std::unique_ptr<CCadObjectMaingroup> ReadMaingroup(const Json& json);
    std::unique_ptr<CCadObjectCategory> ReadCategory(const Json& json);
    std::unique_ptr<CCadObjectArticle> ReadArticle(const Json& json);
    std::unique_ptr<CCadObjectArticlegroup> ReadArticlegroup(const Json& json);
    std::unique_ptr<CLibraryObject> ReadLibraryObject(const Json& json);

    void ReadShapes(const SourceObject& owner, DxfObjectList& shapes) const;
    void ReadPoint(const Json& json, const std::string& where, CCadObjectConnectionPoint& point) const;
    void ReadAccessories(const SourceObject& owner, AdditionalObjectList& accessories) const;
    void CheckSymbol(const std::string& where, const DxfObjectList& shapes, const ConnectionPointList& points,
                     double width, double height, bool drawn) const;

    // These sets are only for checking uniqueness and references; the content keeps its own
    // copies.
    std::set<std::string> m_languageCodes;
    std::set<std::string> m_systemNames;
    std::set<int32_t> m_systemIds, m_maingroupIds, m_categoryIds, m_articleIds, m_articlegroupIds,
        m_libraryObjectIds;
};

// The id is dumped rather than converted, so a place can be named before the id has been checked.
// Records reach this only after CollectIds has made sure an "id" key exists.
std::string RecordWhere(const char* kind, const Json& json)
{
    return std::string(kind) + " " + json.at("id").dump();
}

CatalogueContent SourceReader::Read(const Json& root)
{
    // "comment" is allowed so the source can carry notes, but it is never read.
    const SourceObject top(root, "catalogue source",
                           {"comment", "languages", "systems", "maingroups", "categories", "articles",
                            "articlegroups", "library_objects"});
    CatalogueContent content;

    // Languages and systems must be present (Get), while every record list is optional (List).
    const Json& languages = ToArray(top.Get("languages"), top.Where("languages"));
    for (std::size_t i = 0; i < languages.size(); ++i)
        ReadLanguage(languages[i], i + 1, content);
    // This check runs after all languages are read. Texts requires a "DE" text by default, so
    // without the language no required text could pass.
    if (!m_languageCodes.count("DE"))
        Fail(top.Where("languages"), "the language \"DE\" is missing (older catalogues know only German)");
    const Json& systems = ToArray(top.Get("systems"), top.Where("systems"));
    for (std::size_t i = 0; i < systems.size(); ++i)
        ReadSystem(systems[i], i + 1, content);

    // Every id first, so that records may name records listed after them.
    CollectIds(top.List("maingroups"), "main group", m_maingroupIds);
    CollectIds(top.List("categories"), "category", m_categoryIds);
    CollectIds(top.List("articles"), "article", m_articleIds);
    CollectIds(top.List("articlegroups"), "article group", m_articlegroupIds);
    CollectIds(top.List("library_objects"), "library object", m_libraryObjectIds);

    // A reference only proves that the id exists, so a record may point at a record that fails to
    // read later in this pass.
    for (const Json& json : top.List("maingroups"))
        content.maingroups.push_back(ReadMaingroup(json));
    for (const Json& json : top.List("categories"))
        content.categories.push_back(ReadCategory(json));
    for (const Json& json : top.List("articles"))
        content.articles.push_back(ReadArticle(json));
    for (const Json& json : top.List("articlegroups"))
        content.articlegroups.push_back(ReadArticlegroup(json));
    for (const Json& json : top.List("library_objects"))
        content.libraryObjects.push_back(ReadLibraryObject(json));
    return content;
}

// Records are named by their 1-based place in the list, because the id may not be readable yet.
// Each kind has its own set, so an article and a category may share an id.
void SourceReader::CollectIds(const Json& records, const char* kind, std::set<int32_t>& ids)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Json& record = records[i];
        const std::string where = platform::FormatText("%s #%zu", kind, i + 1);
        if (!record.is_object() || !record.contains("id"))
            Fail(where, "missing key \"id\"");
        const int32_t id = ToInt(record.at("id"), where + ", id");
        if (!ids.insert(id).second)
            Fail(RecordWhere(kind, record), "the id is used twice");
    }
}

// Texts are a JSON object keyed by language code. For example, {"DE": "Rohr", "EN": "Pipe"} passes
// when EN is declared, while an undeclared "FR" fails. Only main group second texts are read with
// germanRequired false.
StringMap SourceReader::Texts(const SourceObject& owner, const char* key, bool germanRequired) const
{
    const std::string where = owner.Where(key);
    const Json& json = owner.Get(key);
    if (!json.is_object())
        Fail(where, "expected texts by language code, found " + json.dump());
    StringMap texts;
    for (const auto& item : json.items()) {
        if (!m_languageCodes.count(item.key()))
            Fail(where, "\"" + item.key() + "\" is not a language of the catalogue");
        texts.insert_or_assign(item.key(), ToProgramText(item.value(), where + " " + item.key()));
    }
    if (germanRequired && !texts.count("DE"))
        Fail(where, "the \"DE\" text is missing");
    return texts;
}

void SourceReader::ReadMedia(const SourceObject& owner, int32_t& gas, int32_t& water, int32_t& sewage) const
{
    // All three are reset first, so an absent list leaves every medium at 0. Naming a medium twice
    // just sets its flag to 1 again.
    gas = water = sewage = 0;
    for (const Json& medium : owner.List("media")) {
        const std::string name = ToProgramText(medium, owner.Where("media"));
        if (name == "gas")
            gas = 1;
        else if (name == "water")
            water = 1;
        else if (name == "sewage")
            sewage = 1;
        else
            Fail(owner.Where("media"), "unknown medium \"" + name + "\" (gas, water or sewage)");
    }
}

int32_t SourceReader::Reference(const SourceObject& owner, const char* key, const std::set<int32_t>& ids,
                                const char* kind) const
{
    // Int fails on a missing key, so optional references are read only after a Has check by the
    // caller.
    const int32_t id = owner.Int(key);
    if (!ids.count(id))
        Fail(owner.Where(key), platform::FormatText("there is no %s %d", kind, id));
    return id;
}

// The ids are joined with ";", so [3, 12] becomes "3;12" and an absent or empty list becomes an
// empty string.
std::string SourceReader::CategoryList(const SourceObject& owner, const char* key) const
{
    std::string list;
    for (const Json& json : owner.List(key)) {
        const int32_t id = ToInt(json, owner.Where(key));
        if (!m_categoryIds.count(id))
            Fail(owner.Where(key), platform::FormatText("there is no category %d", id));
        list += (list.empty() ? "" : ";") + platform::FormatText("%d", id);
    }
    return list;
}

void SourceReader::ReadLanguage(const Json& json, std::size_t index, CatalogueContent& content)
{
    const SourceObject source(json, platform::FormatText("language #%zu", index), {"code", "name"});
    auto language = std::make_unique<CCadLanguage>();
    language->m_strCode = source.Text("code");
    language->m_strName = source.Text("name");
    // The insert runs inside the condition, so the first of two equal codes is kept and the second
    // fails.
    if (language->m_strCode.empty() || !m_languageCodes.insert(language->m_strCode).second)
        Fail(source.Where(), "the code \"" + language->m_strCode + "\" is empty or used twice");
    content.languages.push_back(std::move(language));
}

void SourceReader::ReadSystem(const Json& json, std::size_t index, CatalogueContent& content)
{
    const SourceObject source(json, platform::FormatText("system #%zu", index), {"id", "name"});
    auto system = std::make_unique<CCADSystem>();
    system->m_nId = source.Int("id");
    system->m_strName = source.Text("name");
    // System ids must be positive. Names must be unique as well, because m_Systems is keyed by
    // name and a second system with the same name would replace the first.
    if (system->m_nId <= 0 || !m_systemIds.insert(system->m_nId).second)
        Fail(source.Where(), "the id must be positive and used once");
    if (system->m_strName.empty() || !m_systemNames.insert(system->m_strName).second)
        Fail(source.Where(), "the name \"" + system->m_strName + "\" is empty or used twice");
    // m_nLastId ends up as the highest system id read; it only grows.
    content.systems.m_nLastId = std::max(content.systems.m_nLastId, system->m_nId);
    // The key is copied out first, so building it does not depend on the system object that the
    // same statement moves into the map.
    std::string name = system->m_strName;
    content.systems.m_Systems[name] = std::move(system);
}

std::unique_ptr<CCadObjectMaingroup> SourceReader::ReadMaingroup(const Json& json)
{
    const SourceObject source(json, RecordWhere("main group", json), {"id", "names", "second_texts"});
    auto group = std::make_unique<CCadObjectMaingroup>();
    group->m_nId = source.Int("id");
    // Second texts are optional, and when present they need no German text.
    group->m_Names = Texts(source, "names");
    if (source.Has("second_texts"))
        group->m_SecondTexts = Texts(source, "second_texts", false);
    return group;
}

std::unique_ptr<CCadObjectCategory> SourceReader::ReadCategory(const Json& json)
{
    const SourceObject source(json, RecordWhere("category", json), {"id", "names", "maingroup"});
    auto category = std::make_unique<CCadObjectCategory>();
    category->m_nId = source.Int("id");
    category->m_Names = Texts(source, "names");
    // The single-language name is the German text, which Texts has already made sure exists.
    category->m_strName = category->m_Names.at("DE");
    if (source.Has("maingroup"))
        category->m_nMaingroupId = Reference(source, "maingroup", m_maingroupIds, "main group");
    return category;
}

std::unique_ptr<CCadObjectArticle> SourceReader::ReadArticle(const Json& json)
{
    const SourceObject source(json, RecordWhere("article", json), {"id", "order_number", "captions", "media", "symbol"});
    auto article = std::make_unique<CCadObjectArticle>();
    article->m_nId = source.Int("id");
    article->m_strOrderNumber = source.Text("order_number");
    article->m_Captions = Texts(source, "captions");
    article->m_strCaption = article->m_Captions.at("DE");
    // Articles keep their media in int fields, and ReadMedia writes 0 or 1 into each.
    ReadMedia(source, article->m_nGas, article->m_nWater, article->m_nSewage);
    if (source.Has("symbol")) {
        // The symbol is optional. When it is present, its width, height and single point are
        // required, and its shapes are optional.
        const SourceObject symbol(source.Get("symbol"), source.Where("symbol"),
                                  {"show", "width", "height", "shapes", "point"});
        // "show" defaults to true. A hidden symbol without shapes skips the box check in
        // CheckSymbol.
        article->m_nShowSymbol = symbol.Flag("show", true) ? 1 : 0;
        article->m_dSymbolWidth = symbol.Double("width");
        article->m_dSymbolHeight = symbol.Double("height");
        ReadShapes(symbol, article->m_Shapes);
        ReadPoint(symbol.Get("point"), symbol.Where("point"), article->m_ConnectionPoint);
        // An article has a single point; wrapping it in a list lets CheckSymbol treat articles and
        // library objects alike.
        const ConnectionPointList points{article->m_ConnectionPoint};
        CheckSymbol(symbol.Where(), article->m_Shapes, points, article->m_dSymbolWidth, article->m_dSymbolHeight,
                    article->m_nShowSymbol != 0);
    }
    return article;
}

std::unique_ptr<CCadObjectArticlegroup> SourceReader::ReadArticlegroup(const Json& json)
{
    const SourceObject source(json, RecordWhere("article group", json),
                              {"id", "first_texts", "second_texts", "accessories"});
    auto group = std::make_unique<CCadObjectArticlegroup>();
    group->m_nId = source.Int("id");
    group->m_FirstTexts = Texts(source, "first_texts");
    group->m_SecondTexts = Texts(source, "second_texts");
    group->m_strFirstText = group->m_FirstTexts.at("DE");
    group->m_strSecondText = group->m_SecondTexts.at("DE");
    ReadAccessories(source, group->m_Accessories);
    return group;
}

std::unique_ptr<CLibraryObject> SourceReader::ReadLibraryObject(const Json& json)
{
    const SourceObject source(json, RecordWhere("library object", json),
                              {"id", "order_number", "short_names", "captions", "system", "view", "category",
                               "media", "width", "height", "variable_length", "image_2d", "image_3d", "warning",
                               "keys", "shapes", "points", "accessories"});
    auto object = std::make_unique<CLibraryObject>();
    object->m_nId = source.Int("id");
    object->m_strOrderNumber = source.Text("order_number");
    // The single-language texts are the German ones: the connection rule
    // reads the single short name.
    object->m_ShortNames = Texts(source, "short_names");
    object->m_Captions = Texts(source, "captions");
    object->m_strShortName = object->m_ShortNames.at("DE");
    object->m_strCaption = object->m_Captions.at("DE");
    object->m_nSystemId = Reference(source, "system", m_systemIds, "system");
    // The view defaults to "both" (3); "top" is stored as 1 and "side" as 2.
    const std::string view = source.Text("view", "both");
    const std::map<std::string, int32_t> views = {{"top", 1}, {"side", 2}, {"both", 3}};
    if (!views.count(view))
        Fail(source.Where("view"), "unknown view \"" + view + "\" (top, side or both)");
    object->m_nViewKind = views.at(view);
    if (source.Has("category"))
        object->m_nCategoryId = Reference(source, "category", m_categoryIds, "category");
    ReadMedia(source, object->m_bGas, object->m_bWater, object->m_bSewage);
    object->m_dWidth = source.Double("width");
    object->m_dHeight = source.Double("height");
    // This is checked before the variable-length limits because those limits are compared with
    // this width.
    if (!(object->m_dWidth > 0 && object->m_dHeight > 0))
        Fail(source.Where(), "width and height must be positive");

    if (source.Has("variable_length")) {
        const SourceObject limits(source.Get("variable_length"), source.Where("variable_length"),
                                  {"min", "max", "fixed_part"});
        object->m_bVariableLength = 1;
        object->m_dMinWidth = limits.Double("min");
        object->m_dMaxWidth = limits.Double("max");
        object->m_dFixedPart = limits.Double("fixed_part", 0);
        // For example, min 100, max 2000, width 500 and fixed_part 40 pass. A fixed_part of 100
        // fails because it must lie below the min, and a width of 50 fails because it lies below
        // the min.
        if (!(object->m_dMinWidth > 0 && object->m_dMinWidth <= object->m_dMaxWidth))
            Fail(limits.Where(), "min must be positive and not above max");
        if (object->m_dWidth < object->m_dMinWidth || object->m_dWidth > object->m_dMaxWidth)
            Fail(limits.Where(), "the width " + Number(object->m_dWidth) + " lies outside min and max");
        if (object->m_dFixedPart < 0 || object->m_dFixedPart >= object->m_dMinWidth)
            Fail(limits.Where(), "the fixed part must lie below the min width");
    }

    object->m_strImage2D = source.Text("image_2d", "");
    object->m_strImage3D = source.Text("image_3d", "");
    // Each set picture name is passed to GetImagePath with both values of its second argument. The
    // name is rejected when the first call gives a path and the second gives none.
    for (const auto& [key, image3D] : {std::pair{"image_2d", false}, std::pair{"image_3d", true}}) {
        if (!object->GetImagePath(image3D, false).empty() && object->GetImagePath(image3D, true).empty())
            Fail(source.Where(key), "a picture name must stay inside the picture folder");
    }
    object->m_strWarning = source.Text("warning", "");
    // Keys go into a set, so a key listed twice is kept once.
    for (const Json& key : source.List("keys"))
        object->m_KeySet.insert(ToInt(key, source.Where("keys")));

    ReadShapes(source, object->m_Shapes);
    const Json& points = source.List("points");
    // emplace_back makes a new point that ReadPoint fills in place. Points are numbered from 1 in
    // messages.
    for (std::size_t i = 0; i < points.size(); ++i)
        ReadPoint(points[i], source.Where() + platform::FormatText(", point %zu", i + 1),
                  object->m_ConnectionPoints.emplace_back());
    ReadAccessories(source, object->m_Accessories);
    // Library objects are always treated as drawn, so each needs at least one shape line that
    // spans its width and height.
    CheckSymbol(source.Where(), object->m_Shapes, object->m_ConnectionPoints, object->m_dWidth, object->m_dHeight,
                true);
    return object;
}

void SourceReader::ReadShapes(const SourceObject& owner, DxfObjectList& shapes) const
{
    const Json& list = owner.List("shapes");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = owner.Where() + platform::FormatText(", shape %zu", i + 1);
        const SourceObject source(list[i], where, {"line", "arc", "circle", "polyline"});
        // The allowed keys already limit a shape to the four kinds; the size check also rejects {}
        // and shapes that name two kinds.
        if (list[i].size() != 1)
            Fail(where, "a shape is exactly one of line, arc, circle or polyline");
        // Coordinates as the record holds them: floats.
        auto numbers = [&](const char* key, std::size_t count) {
            // The lambda fails unless the key holds exactly count numbers, and narrows each one to
            // float as the record stores it.
            const Json& values = ToArray(source.Get(key), source.Where(key));
            if (values.size() != count)
                Fail(source.Where(key), platform::FormatText("expected %zu numbers", count));
            std::vector<float> result;
            for (const Json& value : values)
                result.push_back(static_cast<float>(ToDouble(value, source.Where(key))));
            return result;
        };
        if (source.Has("line")) {
            const std::vector<float> v = numbers("line", 4);  // x1, y1, x2, y2
            CDxfLine line;
            line.m_x1 = v[0];
            line.m_y1 = v[1];
            line.m_x2 = v[2];
            line.m_y2 = v[3];
            shapes.push_back(line);
        } else if (source.Has("arc")) {
            const std::vector<float> v = numbers("arc", 5);  // centre x, centre y, radius, start, end
            CDxfArc arc;
            arc.m_x = v[0];
            arc.m_y = v[1];
            arc.m_radius = v[2];
            arc.m_startAngle = v[3];
            arc.m_endAngle = v[4];
            shapes.push_back(arc);
        } else if (source.Has("circle")) {
            const std::vector<float> v = numbers("circle", 3);  // centre x, centre y, radius
            CDxfCircle circle;
            circle.m_x = v[0];
            circle.m_y = v[1];
            circle.m_radius = v[2];
            shapes.push_back(circle);
        } else {
            // This branch is reached only for "polyline", since a shape has exactly one of the
            // four allowed keys.
            const Json& vertices = ToArray(source.Get("polyline"), source.Where("polyline"));
            if (vertices.size() < 2)
                Fail(source.Where("polyline"), "a polyline needs at least two vertices");
            CDxfPolyline polyline;
            for (const Json& vertex : vertices) {
                if (!vertex.is_array() || vertex.size() != 2)
                    Fail(source.Where("polyline"), "a vertex is [x, y], found " + vertex.dump());
                polyline.m_Vertices.push_back({static_cast<float>(ToDouble(vertex[0], source.Where("polyline"))),
                                               static_cast<float>(ToDouble(vertex[1], source.Where("polyline")))});
            }
            shapes.push_back(std::move(polyline));
        }
    }
}

void SourceReader::ReadPoint(const Json& json, const std::string& where, CCadObjectConnectionPoint& point) const
{
    const SourceObject source(json, where, {"type", "x", "y", "angle", "ranges", "accessories"});
    point.m_nType = source.Int("type");
    // Anything outside 0 through kLastConnectionType is rejected here, before any other field of
    // the point is read.
    if (point.m_nType < 0 || point.m_nType > kLastConnectionType)
        Fail(where, platform::FormatText("the type code %d lies outside 0-%d", point.m_nType, kLastConnectionType));
    point.m_dX = source.Double("x");
    point.m_dY = source.Double("y");
    point.m_dAngle = source.Double("angle");
    // 360 itself is rejected; a full turn must be written as 0.
    if (!(point.m_dAngle >= 0 && point.m_dAngle < 360))
        Fail(where, "the angle " + Number(point.m_dAngle) + " lies outside [0, 360)");

    const Json& ranges = source.List("ranges");
    // Up to three ranges may be given. Ranges not listed keep whatever the new point already held.
    if (ranges.size() > kRangeCount)
        Fail(source.Where("ranges"), "a point has at most three size ranges");
    struct RangeFields {
        int32_t& on;
        double& min;
        double& max;
    };
    // These references tie list position to fields: the first range entry fills m_dMinSize and
    // m_dMaxSize, the second the fields ending in 2, and the third those ending in 3.
    const RangeFields fields[kRangeCount] = {{point.m_bRange1On, point.m_dMinSize, point.m_dMaxSize},
                                             {point.m_bRange2On, point.m_dMinSize2, point.m_dMaxSize2},
                                             {point.m_bRange3On, point.m_dMinSize3, point.m_dMaxSize3}};
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const SourceObject range(ranges[i], where + platform::FormatText(", range %zu", i + 1), {"min", "max", "on"});
        fields[i].on = range.Flag("on", true) ? 1 : 0;
        fields[i].min = range.Double("min");
        fields[i].max = range.Double("max", 0);  // 0: the min size alone
        // {"min": 50} passes with max 0. {"min": 50, "max": 40} fails, and so does any negative
        // min.
        if (fields[i].min < 0 || (fields[i].max != 0 && fields[i].max < fields[i].min))
            Fail(range.Where(), "min " + Number(fields[i].min) + " lies above max " + Number(fields[i].max));
    }
    ReadAccessories(source, point.m_Accessories);
}

void SourceReader::ReadAccessories(const SourceObject& owner, AdditionalObjectList& accessories) const
{
    const Json& list = owner.List("accessories");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const SourceObject source(list[i], owner.Where() + platform::FormatText(", accessory %zu", i + 1),
                                  {"article", "count", "auto", "extra", "quantities", "remove_on", "add_on"});
        // An accessory line defaults to a count of 1 with automatic adding switched on.
        CAdditionalObject& line = accessories.emplace_back();
        line.m_nArticleId = Reference(source, "article", m_articleIds, "article");
        line.m_nCount = source.Int("count", 1);
        line.m_bAddAutomatically = source.Flag("auto", true) ? 1 : 0;
        const Json& extra = source.List("extra");
        // "extra" is either left out or gives exactly as many numbers as m_nExtra holds.
        if (!extra.empty() && extra.size() != line.m_nExtra.size())
            Fail(source.Where("extra"), "expected three whole numbers");
        for (std::size_t k = 0; k < extra.size(); ++k)
            line.m_nExtra[k] = ToInt(extra[k], source.Where("extra"));
        const Json& quantities = source.List("quantities");
        // Fewer quantities than slots are allowed; the later slots keep their initial values.
        if (quantities.size() > line.m_nQuantities.size())
            Fail(source.Where("quantities"), "at most 20 slots");
        for (std::size_t k = 0; k < quantities.size(); ++k)
            line.m_nQuantities[k] = ToInt(quantities[k], source.Where("quantities"));
        line.m_strRemoveCategories = CategoryList(source, "remove_on");
        line.m_strAddCategories = CategoryList(source, "add_on");
    }
}

// A symbol is drawn true to scale only when its line box is [0, W] x [0, H]:
// the renderer scales by width / box width. A symbol that is drawn needs a
// line, or it has no box at all.
void SourceReader::CheckSymbol(const std::string& where, const DxfObjectList& shapes,
                               const ConnectionPointList& points, double width, double height, bool drawn) const
{
    // The box is also checked for a hidden symbol that has shapes, so shapes never lie outside
    // their box.
    if (drawn || !shapes.empty()) {
        double minX, minY, maxX, maxY;
        GetShapeBounds(shapes, minX, minY, maxX, maxY);
        // When the bounds still hold kUnsetShapeBound, GetShapeBounds found nothing to measure.
        if (minX == kUnsetShapeBound)
            Fail(where, "the symbol has no line, so it has no box");
        // For example, with width 100, lines spanning x from 0.3 to 100.4 pass, and lines from 0
        // to 101 fail.
        if (std::fabs(minX) > kBoxTolerance || std::fabs(minY) > kBoxTolerance ||
            std::fabs(maxX - width) > kBoxTolerance || std::fabs(maxY - height) > kBoxTolerance)
            Fail(where, "the lines span [" + Number(minX) + ", " + Number(maxX) + "] x [" + Number(minY) + ", " +
                            Number(maxY) + "], not [0, " + Number(width) + "] x [0, " + Number(height) + "]");
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CCadObjectConnectionPoint& point = points[i];
        // Points have no tolerance: they must lie within [0, width] x [0, height], edges included.
        if (point.m_dX < 0 || point.m_dX > width || point.m_dY < 0 || point.m_dY > height)
            Fail(where, platform::FormatText("point %zu at (%g, %g) lies outside the symbol box [0, %g] x [0, %g]",
                                             i + 1, point.m_dX, point.m_dY, width, height));
    }
}

} // namespace

CatalogueContent ReadCatalogueSource(const std::string& jsonText)
{
    Json root;
    try {
        // Parse errors are rethrown as SourceError, so callers catch one type for bad syntax and
        // bad content alike.
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& error) {
        throw SourceError(std::string("not valid JSON: ") + error.what());
    }
    return SourceReader().Read(root);
}
