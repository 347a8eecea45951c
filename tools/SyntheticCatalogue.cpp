/*
 * Builds a catalogue from loop indices alone, with no randomness, so every call with the same
 * count gives the same content. It fills four languages, three systems, 4 main groups, 24
 * categories, 60 articles and 6 article groups, then the requested number of library objects. Each
 * category id and accessory article id written here lies within the tables built alongside:
 * categories 1 to 24, main groups 1 to 4, articles 1 to 60.
 */
#include "SyntheticCatalogue.h"

#include "platform/NumberFormat.h"

namespace {

constexpr int kArticleCount = 60;
constexpr int kCategoryCount = 24;
constexpr int kMaingroupCount = 4;
constexpr const char* kLanguages[][2] = {{"DE", "Deutsch"}, {"EN", "English"}, {"FR", "Fran\xE7" "ais"},
                                         {"IT", "Italiano"}};

// Every map gets the same four keys as kLanguages, so the later .at("DE") calls cannot throw. For
// example, Texts("Rohr d", "Pipe d", 32) gives DE "Rohr d 32" and FR "Pipe d 32 (fr)".
StringMap Texts(const char* german, const char* english, int number)
{
    return {{"DE", platform::FormatText("%s %d", german, number)},
            {"EN", platform::FormatText("%s %d", english, number)},
            {"FR", platform::FormatText("%s %d (fr)", english, number)},
            {"IT", platform::FormatText("%s %d (it)", english, number)}};
}

void AddLine(DxfObjectList& shapes, float x1, float y1, float x2, float y2)
{
    // C++20 designated initialisers must follow member order, hence x1, x2, y1, y2; the ends are
    // still (x1, y1) and (x2, y2).
    shapes.push_back(CDxfLine{.m_x1 = x1, .m_x2 = x2, .m_y1 = y1, .m_y2 = y2});
}

// Four lines going clockwise from the origin and closing back at (0, 0).
void AddBox(DxfObjectList& shapes, float width, float height)
{
    AddLine(shapes, 0, 0, width, 0);
    AddLine(shapes, width, 0, width, height);
    AddLine(shapes, width, height, 0, height);
    AddLine(shapes, 0, height, 0, 0);
}

void AddArc(DxfObjectList& shapes, float x, float y, float radius, float start, float end)
{
    shapes.push_back(CDxfArc{.m_x = x, .m_y = y, .m_radius = radius, .m_startAngle = start, .m_endAngle = end});
}

// The count goes both into m_nCount and into the given slot of m_nQuantities. For article 7 the
// removal text is "8;2", since 1 + 7 % 24 = 8.
CAdditionalObject Accessory(int articleId, int count, int slot)
{
    CAdditionalObject line;
    line.m_nArticleId = articleId;
    line.m_nCount = count;
    line.m_nQuantities[slot] = count;
    line.m_strRemoveCategories = platform::FormatText("%d;%d", 1 + articleId % kCategoryCount, 2);
    return line;
}

// The second size range is plus or minus 10 percent, so size 32 gives 28.8 to 35.2. The returned
// reference points into the vector and must be used before the next AddPoint on the same object.
CCadObjectConnectionPoint& AddPoint(CLibraryObject& object, int type, double x, double y, double angle, double size)
{
    CCadObjectConnectionPoint& point = object.m_ConnectionPoints.emplace_back();
    point.m_nType = type;
    point.m_dX = x;
    point.m_dY = y;
    point.m_dAngle = angle;
    point.m_dMinSize = size;
    point.m_bRange2On = 1;
    point.m_dMinSize2 = size * 0.9;
    point.m_dMaxSize2 = size * 1.1;
    return point;
}

std::unique_ptr<CLibraryObject> MakeLibraryObject(int index)
{
    auto object = std::make_unique<CLibraryObject>();
    // Ids start at 1000, so they stay apart from the article ids 1 to 60. The size runs 32, 42,
    // ... 422 and repeats every 40 objects: index 45 gives 82.
    const int id = 1000 + index;
    const double size = 32 + 10 * (index % 40);
    object->m_nId = id;
    object->m_nSystemId = 1 + index % 3;
    object->m_nCategoryId = 1 + index % kCategoryCount;
    object->m_nViewKind = 1 + index % 3;
    object->m_bWater = 1;
    // Every object suits water, and only odd indices also suit gas.
    object->m_bGas = index % 2;
    // The index times 7 is zero-padded to eight digits, so index 3 gives "6400000021".
    object->m_strOrderNumber = platform::FormatText("64%08d", index * 7);
    object->m_strImage2D = platform::FormatText("synthetic\\object%d.png", index);
    object->m_KeySet.insert(index % 11);
    object->m_KeySet.insert(100 + index % 13);

    // Width steps 200, 220, ... 360 and repeats every 9 objects.
    const float width = static_cast<float>(200 + 20 * (index % 9));
    const float height = static_cast<float>(size);
    object->m_dWidth = width;
    object->m_dHeight = height;
    AddBox(object->m_Shapes, width, height);
    // The shape kind cycles through four cases by index.
    switch (index % 4) {
    case 0:  // pipe of variable length
        object->m_ShortNames = Texts("Rohr d", "Pipe d", static_cast<int>(size));
        object->m_Captions = Texts("PE-Rohr SDR 11, d", "PE pipe SDR 11, d", static_cast<int>(size));
        object->m_bVariableLength = 1;
        object->m_dMinWidth = 100;
        object->m_dMaxWidth = 12000;
        AddLine(object->m_Shapes, 0, height / 2, width, height / 2);
        // Both ends sit at the middle height of the box.
        AddPoint(*object, 1, 0, height / 2, 270, size);
        AddPoint(*object, 1, width, height / 2, 90, size);
        break;
    case 1:  // bend
        object->m_ShortNames = Texts("Bogen d", "Bend d", static_cast<int>(size));
        object->m_Captions = Texts("Bogen 90 Grad, d", "Bend 90 degrees, d", static_cast<int>(size));
        // Two quarter arcs centred on the origin, with radii half the width and the full width.
        AddArc(object->m_Shapes, 0, 0, width / 2, 0, 90);
        AddArc(object->m_Shapes, 0, 0, width, 0, 90);
        AddPoint(*object, 10, 0, height / 2, 270, size);
        AddPoint(*object, 10, width / 2, 0, 0, size);
        break;
    case 2:  // tee
        object->m_ShortNames = Texts("T-St\xFC" "ck d", "Tee d", static_cast<int>(size));
        object->m_Captions = Texts("T-St\xFC" "ck egal, d", "Equal tee, d", static_cast<int>(size));
        AddLine(object->m_Shapes, width / 3, height, width / 3, height / 2);
        AddLine(object->m_Shapes, 2 * width / 3, height, 2 * width / 3, height / 2);
        AddPoint(*object, 1, 0, height / 2, 270, size);
        AddPoint(*object, 1, width, height / 2, 90, size);
        AddPoint(*object, 1, width / 2, 0, 0, size);
        break;
    default: {  // flanged valve with handwheel and accessories
        object->m_ShortNames = Texts("Schieber DN", "Gate valve DN", static_cast<int>(size));
        object->m_Captions = Texts("Absperrschieber mit Handrad, DN", "Gate valve with handwheel, DN",
                                   static_cast<int>(size));
        object->m_strWarning = "Einbaulage beachten";
        CDxfCircle wheel;
        wheel.m_x = width / 2;
        wheel.m_y = height / 2;
        wheel.m_radius = height / 4;
        object->m_Shapes.push_back(wheel);
        CDxfPolyline spindle;
        for (float x : {width / 4, width / 2, 3 * width / 4})
            spindle.m_Vertices.push_back({x, x == width / 2 ? height : height / 2});
        object->m_Shapes.push_back(std::move(spindle));
        // Flanges sit at x = 0 facing 270 and at x = width facing 90. Each flange is given its
        // accessory before the next AddPoint can move the vector.
        for (double x : {0.0, static_cast<double>(width)}) {
            CCadObjectConnectionPoint& flange = AddPoint(*object, 3, x, height / 2, x == 0 ? 270 : 90, size);
            flange.m_Accessories.push_back(Accessory(1 + index % kArticleCount, 1, 3));
        }
        // Article ids wrap around within 1 to 60: index 55 gives 1 + 62 % 60 = 3.
        object->m_Accessories.push_back(Accessory(1 + (index + 7) % kArticleCount, 8, 4));
        object->m_Accessories.push_back(Accessory(1 + (index + 9) % kArticleCount, 2, 5));
        break;
    }
    }
    // The call cannot throw, as every case fills the names through Texts, which always has "DE".
    object->m_strShortName = object->m_ShortNames.at("DE");
    object->m_strCaption = object->m_Captions.at("DE");
    return object;
}

} // namespace

CatalogueContent MakeSyntheticCatalogue(int libraryObjectCount)
{
    CatalogueContent content;
    for (const auto& [code, name] : kLanguages) {
        auto language = std::make_unique<CCadLanguage>();
        language->m_strCode = code;
        language->m_strName = name;
        content.languages.push_back(std::move(language));
    }
    for (const char* name : {"PE-System", "Guss-System", "Stahl-System"})
        content.systems.CreateSystem(name);
    for (int i = 1; i <= kMaingroupCount; ++i) {
        auto group = std::make_unique<CCadObjectMaingroup>();
        group->m_nId = i;
        group->m_Names = Texts("Hauptgruppe", "Main group", i);
        content.maingroups.push_back(std::move(group));
    }
    for (int i = 1; i <= kCategoryCount; ++i) {
        auto category = std::make_unique<CCadObjectCategory>();
        category->m_nId = i;
        category->m_Names = Texts("Kategorie", "Category", i);
        category->m_strName = category->m_Names.at("DE");
        // Categories spread over the main groups: category 4 goes to group 1 and category 1 to
        // group 2.
        category->m_nMaingroupId = 1 + i % kMaingroupCount;
        content.categories.push_back(std::move(category));
    }
    for (int i = 1; i <= kArticleCount; ++i) {
        auto article = std::make_unique<CCadObjectArticle>();
        article->m_nId = i;
        article->m_strOrderNumber = platform::FormatText("65%08d", i);
        article->m_Captions = Texts("Dichtung", "Gasket", i);
        article->m_strCaption = article->m_Captions.at("DE");
        // Only odd articles show their symbol.
        article->m_nShowSymbol = i % 2;
        article->m_dSymbolWidth = 4;
        article->m_dSymbolHeight = 100;
        AddBox(article->m_Shapes, 4, 100);
        // The point sits at the vertical middle of the 4 by 100 symbol box.
        article->m_ConnectionPoint.m_dY = 50;
        content.articles.push_back(std::move(article));
    }
    for (int i = 1; i <= 6; ++i) {
        auto group = std::make_unique<CCadObjectArticlegroup>();
        group->m_nId = i;
        group->m_FirstTexts = Texts("Verbindung", "Joint", i);
        group->m_SecondTexts = Texts("Zubeh\xF6r", "Accessories", i);
        group->m_strFirstText = group->m_FirstTexts.at("DE");
        group->m_strSecondText = group->m_SecondTexts.at("DE");
        // Article group i carries article i with quantity 4 in slot 0.
        group->m_Accessories.push_back(Accessory(i, 4, 0));
        content.articlegroups.push_back(std::move(group));
    }
    // A count of zero or less leaves the library objects empty.
    for (int i = 0; i < libraryObjectCount; ++i)
        content.libraryObjects.push_back(MakeLibraryObject(i));
    return content;
}
