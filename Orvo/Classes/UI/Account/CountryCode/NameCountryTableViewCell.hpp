#pragma once

#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <memory>

namespace orvo {

// A row of the country-code picker: the name with its code, and the calling code at the right.
// The picker fills both labels.
class NameCountryTableViewCell : public platform::UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "NameCountryTableViewCell";

    NameCountryTableViewCell();
    explicit NameCountryTableViewCell(const platform::NSCoder& coder);

    std::shared_ptr<platform::UILabel> lblName;
    std::shared_ptr<platform::UILabel> lblCode;

private:
    void buildLabels();
};

} // namespace orvo
