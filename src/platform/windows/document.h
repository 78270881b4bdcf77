#pragma once

#include "platform/base/list.h"

class CDocument;
class CView;
class CWinApp;

// Templates, documents and views only point to each other. Each leaves its list when destroyed.

/// The open documents of one kind.
class PLATFORM_API CDocTemplate : public CObject {
public:
    CDocTemplate() = default;
    ~CDocTemplate() override;

    void AddDocument(CDocument* document);
    void RemoveDocument(CDocument* document);
    POSITION GetFirstDocPosition() const;
    CDocument* GetNextDoc(POSITION& position) const;

private:
    friend class CWinApp;

    CWinApp* application_ = nullptr;
    CObList documents_;
};

/// The data that views show.
class PLATFORM_API CDocument : public CObject {
public:
    CDocument() = default;
    ~CDocument() override;

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    /// Calls `OnUpdate` of every view.
    void UpdateAllViews();

    BOOL IsModified() const { return modified_; }
    void SetModifiedFlag(BOOL modified = TRUE) { modified_ = modified; }

private:
    friend class CDocTemplate;

    CDocTemplate* template_ = nullptr;
    CObList views_;
    BOOL modified_ = FALSE;
};
