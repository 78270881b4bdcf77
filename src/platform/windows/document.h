#pragma once

#include "platform/base/list.h"
#include "platform/base/string.h"
#include "platform/windows/command_target.h"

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
class PLATFORM_API CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    CDocTemplate* GetDocTemplate() const { return template_; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    /// Calls `OnUpdate` of every view but `sender`.
    void UpdateAllViews(const CView* sender = nullptr);

    BOOL IsModified() const { return modified_; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { modified_ = modified; }

private:
    friend class CDocTemplate;

    CDocTemplate* template_ = nullptr;
    CObList views_;
    BOOL modified_ = FALSE;
};
