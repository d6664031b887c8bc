// Building the help window's widgets and forwarding its close requests.
#include "help_window.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QTabBar>
#include <QTextBrowser>

#include <cstdlib>

#include "accessible_text.h"
#include "closing.h"
#include "focus_frame.h"
#include "help.h"
#include "help_guide.h"
#include "key_list.h"
#include "translation.h"

namespace kinetra {

namespace {

constexpr const char* kIntroductionTitle = QT_TRANSLATE_NOOP("Kinetra", "Introduction");
constexpr const char* kGuideTitle = QT_TRANSLATE_NOOP("Kinetra", "Using Kinetra");
constexpr const char* kKeysTitle = QT_TRANSLATE_NOOP("Kinetra", "Keyboard Shortcuts");

QString Text(const char* text) { return QCoreApplication::translate(kTextContext, text); }

}  // namespace

HelpWindowView::HelpWindowView(TfHelp& form, Dispatcher& dispatcher, const QMenuBar* menus)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), dispatcher_(dispatcher), menus_(menus) {
    CloseThroughLogic(*this, form_, dispatcher_, true);
    setObjectName(QString::fromStdString(form.Name));
    setWindowTitle(Translated(form.Caption));
    for (Control* c : form.Controls()) {
        if (auto b = BindControl(*c, this, dispatcher)) bindings_.push_back(std::move(b));
    }
    ApplyTabOrder(bindings_);

    // Tabs hang below the text, as a book's thumb index; Tab reaches them after the page.
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tbHelpPages"));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->setUsesScrollButtons(false);  // a few short titles, which always fit
    pages_.push_back(findChild<QWidget*>(ToQString(form.memoHelp.Name)));
    tabs_->addTab(Text(kIntroductionTitle));
    AddTextPage("memoGuide", kGuideTitle)->setHtml(GuideHtml());
    keys_ = AddTextPage("memoKeys", kKeysTitle);
    QWidget* close = findChild<QWidget*>(ToQString(form.btClose.Name));
    QWidget* before = pages_.front();
    for (QWidget* page : pages_) {
        if (page != before) setTabOrder(before, page);
        before = page;
    }
    setTabOrder(before, tabs_);
    setTabOrder(tabs_, close);
    connect(tabs_, &QTabBar::currentChanged, this, [this](int page) { Turn(page); });
    Turn(kIntroduction);

    NameWidgets(*this);
    for (std::size_t i = 1; i < pages_.size(); ++i) {
        pages_[i]->setAccessibleName(tabs_->tabText(int(i)));
    }
    ListKeys();
    new FocusFrame(this);  // round the text, the tab or the button that has the focus
    move(form.Left, form.Top);
    resize(form.ClientWidth, form.ClientHeight);
    PlacePages(Zoom());
}

QTextBrowser* HelpWindowView::AddTextPage(const char* name, const char* title) {
    auto* page = new QTextBrowser(this);
    page->setObjectName(QString::fromLatin1(name));
    page->setOpenLinks(false);
    page->setTabChangesFocus(true);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A caret that the keys move, as in the first page: screen readers read from it line by
    // line, and it scrolls the page as it goes.
    page->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    page->hide();
    pages_.push_back(page);
    tabs_->addTab(Text(title));
    return page;
}

void HelpWindowView::Turn(int page) {
    if (page < 0 || std::size_t(page) >= pages_.size()) return;
    QWidget* focused = focusWidget();
    bool hadFocus = false;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        hadFocus = hadFocus || (focused == pages_[i] && int(i) != page);
        pages_[i]->setVisible(int(i) == page);
    }
    // A page hidden under the focus hands it to the one shown in its place.
    if (hadFocus) pages_[std::size_t(page)]->setFocus(Qt::OtherFocusReason);
}

HelpWindowView::Page HelpWindowView::ShownPage() const { return Page(tabs_->currentIndex()); }

void HelpWindowView::ListKeys() {
    // This window shares the menus' keys that work everywhere.
    const QString html = KeyListHtml(menus_ ? AllKeyRows(*menus_, this) : OtherKeyRows());
    // Set again only when it changed, which would scroll the reader back to the top.
    if (keys_->property("listed").toString() == html) return;
    keys_->setHtml(html);
    keys_->setProperty("listed", html);
}

void HelpWindowView::showEvent(QShowEvent* event) {
    ListKeys();
    QWidget::showEvent(event);
}

void HelpWindowView::Sync() {
    SyncBindings(bindings_);
    presence_.Sync(*this, form_.Visible, form_.ShowCount);
    if (form_.KeysAsked != keysAsked_) {
        keysAsked_ = form_.KeysAsked;
        tabs_->setCurrentIndex(kKeys);
        keys_->setFocus(Qt::OtherFocusReason);
    }
}

void HelpWindowView::Observe() { form_.InFront = IsInFront(*this); }

void HelpWindowView::ApplyZoom(const Zoom& zoom) {
    for (const auto& b : bindings_) b->ApplyZoom(zoom);
    PlacePages(zoom);
    resize(zoom.Size(QSize(form_.ClientWidth, form_.ClientHeight)));
}

void HelpWindowView::PlacePages(const Zoom& zoom) {
    const Memo& memo = form_.memoHelp;
    const QRect area = zoom.Rect(memo.Left, memo.Top, memo.Width, memo.Height);
    for (std::size_t i = 1; i < pages_.size(); ++i) {
        QFont font = pages_[i]->font();
        font.setPixelSize(zoom.FontPixels(std::abs(memo.FontHeight)));
        pages_[i]->setFont(font);
        pages_[i]->setGeometry(area);
    }
    tabs_->adjustSize();
    tabs_->move(zoom.Point(memo.Left, memo.Top + memo.Height));
}

}  // namespace kinetra
