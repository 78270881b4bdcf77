#pragma once

#include "platform/system/dde.h"

/// A number that no handle has had, and that is neither a truth value nor `DDE_FACK`.
UINT_PTR NewDdeHandle();

/// Holds a name's handle while it lives.
class DdeName {
public:
    explicit DdeName(const CString& text) : handle_(DdeCreateStringHandleA(text)) {}
    ~DdeName() { DdeFreeStringHandle(handle_); }
    DdeName(const DdeName&) = delete;
    DdeName& operator=(const DdeName&) = delete;

    operator HSZ() const { return handle_; }

private:
    HSZ handle_;
};

/// Frees a data handle at the end of its scope.
class DdeData {
public:
    explicit DdeData(HDDEDATA handle) : handle_(handle) {}
    ~DdeData() { DdeFreeDataHandle(handle_); }
    DdeData(const DdeData&) = delete;
    DdeData& operator=(const DdeData&) = delete;

    operator HDDEDATA() const { return handle_; }

private:
    HDDEDATA handle_;
};
