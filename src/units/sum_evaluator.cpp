#include "sum_evaluator.h"

#include "late_library.h"

#include <muParserDLL.h>

namespace units {

namespace {

// muparser is loaded at the first sum, not at start: most runs never type one, and the library
// brings the OpenMP runtime with it. Its C interface is the one that can be looked up by name.
struct MuParser {
    decltype(&mupCreate) create = nullptr;
    decltype(&mupRelease) release = nullptr;
    decltype(&mupClearFun) clear_functions = nullptr;
    decltype(&mupClearConst) clear_constants = nullptr;
    decltype(&mupSetDecSep) set_decimal_separator = nullptr;
    decltype(&mupSetArgSep) set_argument_separator = nullptr;
    decltype(&mupDefineVar) define_variable = nullptr;
    decltype(&mupSetExpr) set_expression = nullptr;
    decltype(&mupEval) evaluate = nullptr;
    decltype(&mupError) error = nullptr;

    bool loaded() const { return create != nullptr; }
};

MuParser load_muparser() {
    late_library library(VELMORA_MUPARSER_SONAME);
    MuParser api;
    const bool complete =
        library.find("mupCreate", api.create) && library.find("mupRelease", api.release) &&
        library.find("mupClearFun", api.clear_functions) &&
        library.find("mupClearConst", api.clear_constants) &&
        library.find("mupSetDecSep", api.set_decimal_separator) &&
        library.find("mupSetArgSep", api.set_argument_separator) &&
        library.find("mupDefineVar", api.define_variable) &&
        library.find("mupSetExpr", api.set_expression) && library.find("mupEval", api.evaluate) &&
        library.find("mupError", api.error);
    return complete ? api : MuParser{};
}

const MuParser &muparser() {
    static const MuParser api = load_muparser();
    return api;
}

// One parser per thread, made at its first sum: numbers and + - * / ^ ( ) only, no functions,
// constants or comparisons.
class ThreadParser {
  public:
    ThreadParser() {
        const MuParser &api = muparser();
        if (!api.loaded())
            return;
        handle_ = api.create(muBASETYPE_FLOAT);
        if (!handle_)
            return;
        api.clear_functions(handle_);
        api.clear_constants(handle_);
        api.set_decimal_separator(handle_, '.');
        api.set_argument_separator(handle_, ';');
        api.define_variable(handle_, "_", &carried_);
        if (api.error(handle_)) {
            api.release(handle_);
            handle_ = nullptr;
        }
    }
    ~ThreadParser() {
        if (handle_)
            muparser().release(handle_);
    }
    ThreadParser(const ThreadParser &) = delete;
    ThreadParser &operator=(const ThreadParser &) = delete;

    std::optional<double> evaluate(const std::vector<std::string> &blocks) {
        if (!handle_)
            return std::nullopt;
        const MuParser &api = muparser();
        for (const std::string &block : blocks) {
            api.set_expression(handle_, block.c_str());
            const double value = api.evaluate(handle_);
            // Reading it and evaluating it report through the same flag, cleared when asked.
            if (api.error(handle_))
                return std::nullopt;
            carried_ = value;
        }
        return carried_;
    }

  private:
    muParserHandle_t handle_ = nullptr;
    double carried_ = 0;
};

} // namespace

std::optional<double> evaluate_sum_blocks(const std::vector<std::string> &blocks) {
    thread_local ThreadParser parser;
    return parser.evaluate(blocks);
}

} // namespace units
