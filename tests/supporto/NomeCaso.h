// Names the rows of a table of cases after their `nome` field, so a failure says which row failed.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace veltricanto::test {

struct NomeDelCaso {
    template <class Caso> std::string operator()(const ::testing::TestParamInfo<Caso>& caso) const {
        return std::string(caso.param.nome);
    }
};

} // namespace veltricanto::test
