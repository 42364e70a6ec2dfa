#include "Main.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "ButtonEdit.h"
#include "Dialogs.h"
#include "FileList.h"
#include "FileSystem.h"
#include "FolderBrowser.h"
#include "LookAndFeelController.h"
#include "Migration.h"
#include "ParvaneApplication.h"
#include "Text.h"

namespace {

constexpr QSize kStartSize{426, 293};

// A push button that Enter presses too, but only while it holds the focus: the window has no
// default button.
class PushButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

QFont WindowFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    // Where Tahoma is missing, the nearest sans font of the platform stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

TFrmMain::TFrmMain(FileSystem& fileSystem, std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), m_fileSystem(fileSystem), m_dialogs(std::move(dialogs)) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Dromik Parvane"));
    LAFStyler = Named(new LookAndFeelController(this), "LAFStyler");
    setFont(WindowFont());

    cxGroupBox1 = Named(new QGroupBox(QStringLiteral(" Dromik Root Path "), this), "cxGroupBox1");
    EditDromikRootPath = Named(new ButtonEdit(cxGroupBox1), "EditDromikRootPath");
    BtnFix = Named(new PushButton(QStringLiteral("Fix"), cxGroupBox1), "BtnFix");
    BtnFix->setEnabled(false);
    BtnFix->setAutoDefault(false);

    cxGroupBox2 = Named(new QGroupBox(QStringLiteral(" Files "), this), "cxGroupBox2");
    ChkAutoDelete = Named(new QCheckBox(QStringLiteral("Auto-delete original files"), cxGroupBox2),
                          "ChkAutoDelete");
    ListFiles = Named(new FileList(cxGroupBox2), "ListFiles");
    DlgBrowse = Named(new FolderBrowserDialog(*m_dialogs, this), "DlgBrowse");
    DlgBrowse->Title = QStringLiteral("Browse for your Dromik root dir");

    setTabOrder(EditDromikRootPath, BtnFix);
    setTabOrder(BtnFix, ChkAutoDelete);
    setTabOrder(ChkAutoDelete, ListFiles);

    resize(kStartSize);
    layOut();
    EditDromikRootPath->setFocus();

    connect(EditDromikRootPath, &QLineEdit::textChanged, this,
            [this] { EditDromikRootPathPropertiesChange(EditDromikRootPath); });
    connect(EditDromikRootPath, &ButtonEdit::buttonClicked, this, [this](int buttonIndex) {
        EditDromikRootPathPropertiesButtonClick(EditDromikRootPath, buttonIndex);
    });
    connect(BtnFix, &QPushButton::clicked, this, [this] { BtnFixClick(BtnFix); });
}

TFrmMain::~TFrmMain() = default;

template <typename Handler>
void TFrmMain::reportingFailures(Handler handler) {
    // Caught here rather than left to unwind through Qt's signal machinery.
    try {
        handler();
    } catch (...) {
        if (const auto text = FailureText(std::current_exception())) {
            m_dialogs->showFailure(this, *text);
        }
    }
}

void TFrmMain::EditDromikRootPathPropertiesButtonClick(QObject*, int buttonIndex) {
    if (buttonIndex != 0) {
        return;
    }
    reportingFailures([this] {
        const std::string root = rootText();
        // The browser opens at the field's folder only when the text as typed names one.
        if (!Trim(root).empty() && m_fileSystem.isFolder(root)) {
            DlgBrowse->Path = QString::fromStdString(std::string(Trim(root)));
        }
        if (!DlgBrowse->Execute()) {
            return;
        }
        const std::string chosen = DlgBrowse->Path.toStdString();
        EditDromikRootPath->setText(
            QString::fromStdString(WithTrailingSeparator(chosen, m_fileSystem.separator())));
    });
}

void TFrmMain::EditDromikRootPathPropertiesChange(QObject*) {
    reportingFailures([this] {
        const std::string root = rootText();
        const std::string_view trimmed = Trim(root);
        BtnFix->setEnabled(!trimmed.empty() && m_fileSystem.isFolder(std::string(trimmed)));
    });
}

void TFrmMain::BtnFixClick(QObject*) {
    reportingFailures([this] { RunMigration(*this, m_fileSystem); });
}

std::string TFrmMain::rootText() const {
    return EditDromikRootPath->text().toStdString();
}

bool TFrmMain::autoDelete() const {
    return ChkAutoDelete->isChecked();
}

void TFrmMain::beginListUpdate() {
    ListFiles->beginUpdate();
}

void TFrmMain::clearList() {
    ListFiles->clear();
}

void TFrmMain::appendLine(const std::string& line) {
    ListFiles->append(QString::fromStdString(line));
}

void TFrmMain::endListUpdate() {
    ListFiles->endUpdate();
}

void TFrmMain::showInformation(const std::string& text) {
    m_dialogs->showInformation(this, QString::fromStdString(text));
}

void TFrmMain::showError(const std::string& text) {
    m_dialogs->showError(this, QString::fromStdString(text));
}

void TFrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void TFrmMain::layOut() {
    // Client size W x H; below 121 x 117 the sizes would turn negative and stop at zero.
    const int w = width();
    const int h = height();
    const auto atLeastZero = [](int size) { return std::max(size, 0); };
    cxGroupBox1->setGeometry(3, 3, atLeastZero(w - 6), 54);
    EditDromikRootPath->setGeometry(16, 20, atLeastZero(w - 121),
                                    EditDromikRootPath->sizeHint().height());
    BtnFix->setGeometry(w - 94, 19, 75, 23);
    cxGroupBox2->setGeometry(3, 63, atLeastZero(w - 6), atLeastZero(h - 66));
    ChkAutoDelete->setGeometry(5, h - 92, atLeastZero(w - 16), 21);
    ListFiles->setGeometry(5, 19, atLeastZero(w - 16), atLeastZero(h - 117));
}
