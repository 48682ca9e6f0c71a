#pragma once

// Makes an object carry a plain data record by value: a screen its screen record,
// an act its program record, a material its material record.
template <typename D>
class CustomData {
public:
    D& data() { return data_; }
    const D& data() const { return data_; }
    void setData(const D& data) { data_ = data; }

protected:
    CustomData() = default;
    explicit CustomData(const D& data) : data_(data) {}

private:
    D data_{};
};
