#include "platform/projection/projection.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <proj.h>

#include "platform/base/path.h"

namespace {

using ProjObject = std::unique_ptr<PJ, decltype(&proj_destroy)>;

const char* (*installedFinder)(const char*) = nullptr;

/// PROJ's state. It lives for as long as any projection does.
class Context {
public:
    static std::shared_ptr<Context> Shared()
    {
        static std::weak_ptr<Context> current;
        std::shared_ptr<Context> context = current.lock();
        if (!context)
            current = context = std::make_shared<Context>();
        return context;
    }

    Context()
    {
        // Some errors are printed at every log level. They show in the results of the calls.
        proj_log_func(get(), nullptr, [](void*, int, const char*) {});
        proj_context_set_file_finder(get(), FindFile, this);
        // These rules allow "+init=epsg:" and put the easting first.
        proj_context_use_proj4_init_rules(get(), 1);
    }

    PJ_CONTEXT* get() const { return context_.get(); }

private:
    static const char* FindFile(PJ_CONTEXT*, const char* name, void* self)
    {
        const char* candidate = installedFinder ? installedFinder(name) : nullptr;
        if (!candidate)
            return nullptr;
        std::string& path = static_cast<Context*>(self)->foundPath_;
        path = ToNativePath(candidate);
        std::error_code ignored;
        return std::filesystem::is_regular_file(path, ignored) ? path.c_str() : nullptr;
    }

    std::string foundPath_;
    std::unique_ptr<PJ_CONTEXT, decltype(&proj_context_destroy)> context_{proj_context_create(),
                                                                          proj_context_destroy};
};

bool IsGeographic(const Context& context, const PJ* system)
{
    const ProjObject base(proj_get_type(system) == PJ_TYPE_BOUND_CRS
                              ? proj_get_source_crs(context.get(), system)
                              : nullptr,
                          proj_destroy);
    const PJ_TYPE type = proj_get_type(base ? base.get() : system);
    return type == PJ_TYPE_GEOGRAPHIC_2D_CRS || type == PJ_TYPE_GEOGRAPHIC_3D_CRS;
}

/// Whether `word` of a definition gives the parameter `name`, as in "+proj=tmerc".
bool Gives(std::string_view word, std::string_view name)
{
    if (word.starts_with('+'))
        word.remove_prefix(1);
    return word.starts_with(name) && word.substr(name.size()).starts_with('=');
}

/// The classic rule was that a definition's own parameters win over those of an init file. Today's
/// PROJ lets the file win, and refuses the definition when the file lacks its entry. So a
/// definition that names its projection itself leaves its "+init=" entries out, and no file can
/// move or refuse it.
std::string OwnParameters(const char* definition)
{
    std::vector<std::string> words;
    std::istringstream text(definition ? definition : "");
    for (std::string word; text >> word;)
        words.push_back(word);
    const bool namesProjection =
        std::ranges::any_of(words, [](const std::string& word) { return Gives(word, "proj"); });
    std::string result;
    for (const std::string& word : words) {
        if (!namesProjection || !Gives(word, "init"))
            result += word + ' ';
    }
    return result;
}

}  // namespace

struct Projection {
    std::shared_ptr<Context> context = Context::Shared();
    std::string definition;
    ProjObject system{nullptr, proj_destroy};
    bool isGeographic = false;

    // Finding a transformation takes milliseconds, so the last one to this system is kept.
    std::string lastSource;
    ProjObject fromLastSource{nullptr, proj_destroy};

    PJ* TransformationFrom(const Projection& source)
    {
        if (lastSource != source.definition) {
            fromLastSource.reset(proj_create_crs_to_crs_from_pj(context->get(), source.system.get(),
                                                                system.get(), nullptr, nullptr));
            lastSource = source.definition;
        }
        return fromLastSource.get();
    }
};

projPJ pj_init_plus(const char* definition)
{
    auto projection = std::make_unique<Projection>();
    projection->definition = OwnParameters(definition) + "+type=crs";
    projection->system.reset(
        proj_create(projection->context->get(), projection->definition.c_str()));
    if (!projection->system)
        return nullptr;
    projection->isGeographic = IsGeographic(*projection->context, projection->system.get());
    return projection.release();
}

void pj_free(projPJ projection)
{
    const std::unique_ptr<Projection> owned(projection);
}

int pj_transform(projPJ source, projPJ target, long count, int offset, double* x, double* y,
                 double* z)
{
    PJ* transformation = source && target ? target->TransformationFrom(*source) : nullptr;
    if (!transformation)
        return PROJ_ERR_INVALID_OP;

    // Today's PROJ counts in degrees.
    const double unitIn = source->isGeographic ? proj_todeg(1) : 1;
    const double unitOut = target->isGeographic ? proj_torad(1) : 1;
    int result = 0;
    for (long point = 0, i = 0; point < count; ++point, i += offset) {
        const PJ_COORD given = proj_coord(x[i] * unitIn, y[i] * unitIn, z ? z[i] : 0, HUGE_VAL);
        const PJ_XYZ image = proj_trans(transformation, PJ_FWD, given).xyz;
        x[i] = image.x * unitOut;
        y[i] = image.y * unitOut;
        if (z)
            z[i] = image.z;
        if (!std::isfinite(image.x) || !std::isfinite(image.y))
            result = PROJ_ERR_COORD_TRANSFM;
    }
    return result;
}

void pj_set_finder(const char* (*finder)(const char*))
{
    installedFinder = finder;
}
