/*
 * Links templates to documents and documents to views in both directions: an item in a list also
 * points back to the list's owner. Adding an item first takes it out of the owner it had, and
 * removal clears the back pointer only if the list held the item. Destructors cut the remaining
 * links and delete none of the linked objects.
 */
#include "platform/windows/document.h"

#include "platform/windows/application.h"
#include "platform/windows/view.h"

namespace {

bool Remove(CObList& list, const CObject* item)
{
    POSITION at = list.Find(item);
    if (at)
        list.RemoveAt(at);
    return at != nullptr;
}

}  // namespace

CDocTemplate::~CDocTemplate()
{
    // A document that outlives its template would otherwise call `RemoveDocument` on a destroyed
    // object from its own destructor.
    for (CObject* item : documents_)
        static_cast<CDocument*>(item)->template_ = nullptr;
    if (application_)
        Remove(application_->templates_, this);
}

void CDocTemplate::AddDocument(CDocument* document)
{
    if (document->template_)
        document->template_->RemoveDocument(document);
    documents_.AddTail(document);
    document->template_ = this;
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    if (Remove(documents_, document))
        document->template_ = nullptr;
}

POSITION CDocTemplate::GetFirstDocPosition() const
{
    return documents_.GetHeadPosition();
}

CDocument* CDocTemplate::GetNextDoc(POSITION& position) const
{
    return static_cast<CDocument*>(documents_.GetNext(position));
}

CDocument::~CDocument()
{
    for (CObject* item : views_)
        static_cast<CView*>(item)->document_ = nullptr;
    if (template_)
        template_->RemoveDocument(this);
}

void CDocument::AddView(CView* view)
{
    // A view added again to the same document leaves the list first, so it moves to the end and is
    // not listed twice.
    if (view->document_)
        view->document_->RemoveView(view);
    views_.AddTail(view);
    view->document_ = this;
}

void CDocument::RemoveView(CView* view)
{
    if (Remove(views_, view))
        view->document_ = nullptr;
}

POSITION CDocument::GetFirstViewPosition() const
{
    return views_.GetHeadPosition();
}

CView* CDocument::GetNextView(POSITION& position) const
{
    return static_cast<CView*>(views_.GetNext(position));
}

void CDocument::UpdateAllViews()
{
    for (CObject* item : views_)
        static_cast<CView*>(item)->OnUpdate();
}
