#include "WholeFormWindow.h"

#include "FormPreview.h"
#include "PlanFile.h"
#include "ResizeRule.h"
#include "SafeReplace.h"

#include "Clipboard.h"
#include "Failure.h"
#include "FailureInFlight.h"
#include "MessageBox.h"
#include "ReportFailure.h"
#include "WholeFormTranslation.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int ObjectRole = Qt::UserRole + 1;

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The shares the menu of a rule offers besides all of the growth: halves, thirds and quarters, as the hand-written
// procedures split a form.
constexpr GrowthShare OfferedShares[] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 4}};

QSettings settings() {
    return QSettings(QStringLiteral("Fenwold"), QStringLiteral("Fenwold"));
}

} // namespace

QString WholeFormWindow::ruleHeading(ResizeRule rule) {
    return QCoreApplication::translate("fenwold-wholeform", factsOf(rule).heading);
}

WholeFormWindow::WholeFormWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("WholeForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    speaksTheLocale(this);
    build();
    planDialog.setFilter(QCoreApplication::translate("fenwold-wholeform", "計画ファイル (*.plan *.txt)|*.plan;*.txt"));
    const QSettings stored = settings();
    if (!restoreGeometry(stored.value(QStringLiteral("WholeForm/geometry")).toByteArray()))
        resize(1200, 800);
    // At first the plan shows its four rule columns whole (fitPlan, once a form is open); the preview takes the rest.
    m_firstSize = !planSplitter->restoreState(stored.value(QStringLiteral("WholeForm/planSplitter")).toByteArray());
    if (m_firstSize)
        planSplitter->setSizes({600, 600});
    textSplitter->restoreState(stored.value(QStringLiteral("WholeForm/textSplitter")).toByteArray());
}

WholeFormWindow::~WholeFormWindow() {
    saveSettings();
}

void WholeFormWindow::build() {
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("plan"));
    QStringList headings{QCoreApplication::translate("fenwold-wholeform", "オブジェクト")};
    for (const RuleFacts& word : RuleTable)
        headings.append(QStringLiteral("%1\n(%2)").arg(ruleHeading(word.rule), QLatin1String(word.word)));
    tree->setHeaderLabels(headings);
    for (int column = 1; column < headings.size(); ++column)
        tree->headerItem()->setToolTip(
            column, QCoreApplication::translate("fenwold-wholeform",
                                                "右クリックで、親が大きくなった分のうち従う割合を選べます (1/2 など)"));
    tree->header()->setDefaultAlignment(Qt::AlignCenter);
    // The dialog's captions are long: each rule column as wide as its heading, so that none is cut short.
    for (int column = 1; column < headings.size(); ++column)
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setUniformRowHeights(true);
    preview = new FormPreview(this);
    planSplitter = new QSplitter(Qt::Horizontal, this);
    planSplitter->setObjectName(QStringLiteral("planSplitter"));
    planSplitter->addWidget(tree);
    planSplitter->addWidget(preview);
    planSplitter->setStretchFactor(1, 1);
    procedure = new QPlainTextEdit(this);
    procedure->setObjectName(QStringLiteral("procedure"));
    procedure->setReadOnly(true);
    procedure->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    procedure->setLineWrapMode(QPlainTextEdit::NoWrap);
    textSplitter = new QSplitter(Qt::Vertical, this);
    textSplitter->setObjectName(QStringLiteral("textSplitter"));
    textSplitter->addWidget(planSplitter);
    textSplitter->addWidget(procedure);
    textSplitter->setStretchFactor(0, 3);

    codePages = new QComboBox(this);
    codePages->setObjectName(QStringLiteral("codePages"));
    codePages->addItems({QStringLiteral("windows-31j"), QStringLiteral("windows-1252"), QStringLiteral("cp949"),
                         QStringLiteral("GBK"), QStringLiteral("Big5"), QStringLiteral("UTF-8")});
    auto* codePageLabel = new QLabel(QCoreApplication::translate("fenwold-wholeform", "文字コード(&K):"), this);
    codePageLabel->setBuddy(codePages);
    cmdReread =
        button(this, "cmdReread", QCoreApplication::translate("fenwold-wholeform", "この文字コードで読み直す(&E)"));
    overlapLabel = new QLabel(this);
    overlapLabel->setObjectName(QStringLiteral("overlaps"));
    overlapLabel->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->addWidget(codePageLabel);
    top->addWidget(codePages);
    top->addWidget(cmdReread);
    top->addWidget(overlapLabel, 1);

    cmdInferred =
        button(this, "cmdInferred", QCoreApplication::translate("fenwold-wholeform", "推定した計画に戻す(&I)"));
    cmdOpenPlan = button(this, "cmdOpenPlan", QCoreApplication::translate("fenwold-wholeform", "計画を開く(&O)..."));
    cmdSavePlan = button(this, "cmdSavePlan", QCoreApplication::translate("fenwold-wholeform", "計画を保存(&S)..."));
    cmdCopy = button(this, "cmdCopy", QCoreApplication::translate("fenwold-wholeform", "コピー(&C)"));
    cmdWrite = button(this, "cmdWrite", QCoreApplication::translate("fenwold-wholeform", "フォームに書き込む(&W)"));
    cmdClose = button(this, "cmdClose", QCoreApplication::translate("fenwold-wholeform", "閉じる"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdInferred, cmdOpenPlan, cmdSavePlan})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdCopy, cmdWrite, cmdClose})
        buttons->addWidget(b);

    codePageNotice = new QLabel(this);
    codePageNotice->setObjectName(QStringLiteral("codePageNotice"));
    codePageNotice->setWordWrap(true);
    codePageNotice->setStyleSheet(QStringLiteral("color: #a00000"));
    codePageNotice->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(codePageNotice);
    layout->addWidget(textSplitter, 1);
    layout->addLayout(buttons);

    connect(tree, &QTreeWidget::itemChanged, this, &WholeFormWindow::ruleToggled);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::customContextMenuRequested, this, &WholeFormWindow::shareMenuWanted);
    connect(tree, &QTreeWidget::currentItemChanged, this, &WholeFormWindow::rowChosen);
    connect(preview, &FormPreview::clientSizeWanted, this, &WholeFormWindow::runAtSize);
    connect(preview, &FormPreview::objectClicked, this, &WholeFormWindow::objectClicked);
    connect(cmdReread, &QPushButton::clicked, this, &WholeFormWindow::reread);
    connect(cmdInferred, &QPushButton::clicked, this, &WholeFormWindow::useInferred);
    connect(cmdOpenPlan, &QPushButton::clicked, this, &WholeFormWindow::openPlan);
    connect(cmdSavePlan, &QPushButton::clicked, this, &WholeFormWindow::savePlan);
    connect(cmdCopy, &QPushButton::clicked, this, &WholeFormWindow::copyText);
    connect(cmdWrite, &QPushButton::clicked, this, &WholeFormWindow::writeToForm);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    setTabOrder(tree, preview);
    setTabOrder(preview, procedure);
}

bool WholeFormWindow::openForm(const QString& path, const AnsiCodePage& codePage) {
    // Opened from the main window's menu too: the failures and refusals are this window's.
    const WholeFormSpeaks speaks;
    try {
        m_model.open(path, codePage);
        setWindowTitle(
            QCoreApplication::translate("fenwold-wholeform", "%1  フォーム全体の Form_Resize").arg(m_model.formName()));
        const int index = codePages->findText(QString::fromLatin1(codePage.name()), Qt::MatchFixedString);
        if (index >= 0)
            codePages->setCurrentIndex(index);
        else
            codePages->setEditText(QString::fromLatin1(codePage.name()));
        codePageNotice->setText(m_model.notices().trimmed());
        codePageNotice->setVisible(!m_model.notices().isEmpty());
        const ObjectPlace& form = m_model.layout().objects.front().row;
        const ClientSize design{form.OBJWIDTH, form.OBJHEIGHT};
        preview->setPicture(std::make_unique<FormPicture>(m_model.layout(), m_model.paint()), design);
        fillTree();
        showPlan();
        if (m_firstSize)
            fitPlan();
        return true;
    } catch (...) {
        ReportFailure(this, failureInFlight());
        return false;
    }
}

void WholeFormWindow::fillTree() {
    m_filling = true;
    tree->clear();
    const FormLayout& layout = m_model.layout();
    m_rows.assign(layout.objects.size(), nullptr);
    for (size_t i = 0; i < layout.objects.size(); ++i) {
        const LayoutObject& o = layout.objects[i];
        auto* row = i == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(m_rows[o.owner]);
        m_rows[i] = row;
        row->setData(0, ObjectRole, qulonglong(i));
        row->setText(0, codeName(layout, i) == u"Me" ? o.row.OBJNAME : codeName(layout, i));
        const QString caption = m_model.paint().text(i);
        row->setToolTip(
            0, caption.isEmpty()
                   ? o.row.OBJTYPE
                   : QCoreApplication::translate("fenwold-wholeform", "%1  「%2」").arg(o.row.OBJTYPE, caption));
        const QString withoutSize = m_model.withoutSizeReason(i);
        if (i == 0)
            continue;
        if (!withoutSize.isEmpty()) {
            row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
            for (int c = 0; c <= 4; ++c)
                row->setToolTip(c, withoutSize);
            continue;
        }
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        for (ResizeRule rule : AllResizeRules) {
            const QString refusal = m_model.refusalText(i, rule);
            if (refusal.isEmpty())
                continue;
            // No check box: the rule cannot be chosen; the reason is the plan file's.
            row->setText(columnOf(rule), QCoreApplication::translate("fenwold-wholeform", "－"));
            row->setForeground(columnOf(rule), palette().brush(QPalette::Disabled, QPalette::Text));
            row->setToolTip(columnOf(rule), refusal);
            row->setTextAlignment(columnOf(rule), Qt::AlignCenter);
        }
    }
    tree->expandAll();
    tree->resizeColumnToContents(0);
    m_filling = false;
}

void WholeFormWindow::fitPlan() {
    m_firstSize = false;
    QHeaderView* header = tree->header();
    int wanted = 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < header->count(); ++column) {
        tree->resizeColumnToContents(column);
        wanted += header->sectionSize(column);
    }
    // The window grows as far as the screen allows rather than cut a rule column off.
    constexpr int LeastPreview = 480;
    layout()->activate();
    if (const int missing = wanted + planSplitter->handleWidth() + LeastPreview - planSplitter->width(); missing > 0) {
        const QScreen* shown = screen();
        resize(shown ? std::min(width() + missing, shown->availableGeometry().width()) : width() + missing, height());
        layout()->activate();
    }
    planSplitter->setSizes({wanted, std::max(0, planSplitter->width() - wanted - planSplitter->handleWidth())});
}

void WholeFormWindow::showPlan() {
    m_filling = true;
    const FormLayout& layout = m_model.layout();
    for (size_t i = 1; i < layout.objects.size(); ++i)
        for (ResizeRule rule : AllResizeRules)
            if (m_model.refusalText(i, rule).isEmpty() && m_model.withoutSizeReason(i).isEmpty()) {
                const GrowthShare share = m_model.plan().share(i, rule);
                m_rows[i]->setCheckState(columnOf(rule), share.none() ? Qt::Unchecked : Qt::Checked);
                // A share shows beside its check box; all of the growth needs no word.
                m_rows[i]->setText(columnOf(rule),
                                   share.none() || share.whole()
                                       ? QString()
                                       : QStringLiteral("%1/%2").arg(share.numerator).arg(share.denominator));
            }
    m_filling = false;
    procedure->setPlainText(m_model.procedureText());
    PictureMarks marks = preview->marks();
    marks.overlapping.clear();
    QStringList pairs;
    for (const auto& [a, b] : m_model.overlaps()) {
        marks.overlapping.push_back(a);
        marks.overlapping.push_back(b);
        pairs.append(codeName(layout, a) + u'/' + codeName(layout, b));
    }
    preview->setMarks(marks);
    overlapLabel->setText(pairs.isEmpty() ? QString()
                                          : QCoreApplication::translate("fenwold-wholeform",
                                                                        "フォームが大きくなると重なるコントロール: %1")
                                                .arg(pairs.join(QStringLiteral(", "))));
    runAtSize(preview->clientSize());
}

void WholeFormWindow::runAtSize(ClientSize client) {
    if (!m_model.isOpen())
        return;
    const WholeFormRun run = m_model.run(client);
    if (run.failureNumber)
        preview->showFailure(client, QStringLiteral("%1 %2").arg(*run.failureNumber).arg(run.failureText));
    else
        preview->showRun(client, run.placements);
}

void WholeFormWindow::ruleToggled(QTreeWidgetItem* row, int column) {
    if (m_filling || column < 1 || column > 4)
        return;
    chooseShare(objectOf(row), AllResizeRules[size_t(column - 1)],
                row->checkState(column) == Qt::Checked ? WholeGrowth : NoGrowth);
}

QMenu* WholeFormWindow::shareMenu(size_t object, ResizeRule rule) {
    if (object == 0 || object >= m_rows.size() || !m_model.refusalText(object, rule).isEmpty() ||
        !m_model.withoutSizeReason(object).isEmpty())
        return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("shareMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const GrowthShare current = m_model.plan().share(object, rule);
    const auto offer = [&](const QString& text, GrowthShare share) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(share == current);
        connect(action, &QAction::triggered, this, [this, object, rule, share] { chooseShare(object, rule, share); });
    };
    offer(QCoreApplication::translate("fenwold-wholeform", "従わない"), NoGrowth);
    offer(QCoreApplication::translate("fenwold-wholeform", "大きくなった分すべて (%1)").arg(ruleWord(rule)),
          WholeGrowth);
    std::vector<GrowthShare> shares(std::begin(OfferedShares), std::end(OfferedShares));
    // A share the plan file gave that the menu does not offer is still shown, checked.
    if (!current.none() && !current.whole() && std::find(shares.begin(), shares.end(), current) == shares.end())
        shares.push_back(current);
    for (const GrowthShare share : shares)
        offer(QCoreApplication::translate("fenwold-wholeform", "大きくなった分の %1/%2 (%3)")
                  .arg(share.numerator)
                  .arg(share.denominator)
                  .arg(ruleWord(rule, share)),
              share);
    return menu;
}

void WholeFormWindow::shareMenuWanted(const QPoint& at) {
    QTreeWidgetItem* row = tree->itemAt(at);
    const int column = tree->columnAt(at.x());
    if (!row || column < 1 || column > 4)
        return;
    if (QMenu* menu = shareMenu(objectOf(row), AllResizeRules[size_t(column - 1)]))
        menu->popup(tree->viewport()->mapToGlobal(at));
}

void WholeFormWindow::chooseShare(size_t object, ResizeRule rule, GrowthShare share) {
    try {
        m_model.setRule(object, rule, share);
        showPlan();
    } catch (...) {
        ReportFailure(this, failureInFlight());
        showPlan();
    }
}

void WholeFormWindow::rowChosen() {
    QTreeWidgetItem* row = tree->currentItem();
    PictureMarks marks = preview->marks();
    marks.selected = row ? std::optional<size_t>(objectOf(row)) : std::nullopt;
    preview->setMarks(marks);
}

void WholeFormWindow::objectClicked(size_t object) {
    if (QTreeWidgetItem* row = rowOf(object))
        tree->setCurrentItem(row, 0);
}

QTreeWidgetItem* WholeFormWindow::rowOf(size_t object) const {
    return object < m_rows.size() ? m_rows[object] : nullptr;
}

size_t WholeFormWindow::objectOf(const QTreeWidgetItem* row) {
    return size_t(row->data(0, ObjectRole).toULongLong());
}

void WholeFormWindow::copyText() {
    try {
        SetClipboardText(m_model.procedureText());
    } catch (...) {
        ReportFailure(this, failureInFlight());
    }
}

void WholeFormWindow::writeToForm() {
    try {
        if (!m_model.isOpen())
            return;
        // Asked only when there is something to write, and told what is kept where.
        const AppliedFile ahead = m_model.previewWrite();
        const QString form = m_model.path();
        bool replace = false;
        switch (ahead.outcome.state) {
        case ApplyState::Current:
            ShowMessage(this,
                        QCoreApplication::translate("fenwold-wholeform", "%1 はすでにこの Form_Resize を持っています")
                            .arg(form));
            return;
        case ApplyState::NothingToDo:
            ShowMessage(this, QCoreApplication::translate(
                                  "fenwold-wholeform",
                                  "書き込むものはありません (大きさの変わらないフォームか、規則がありません)"));
            return;
        case ApplyState::Refused:
            if (!ahead.outcome.replaceable)
                throw Failure(Failure::PermissionDenied, ahead.outcome.refusal);
            if (!AskYesNo(
                    this,
                    (ahead.outcome.origin == ProcedureOrigin::EditedByHand
                         ? QCoreApplication::translate(
                               "fenwold-wholeform", "%1 行目からの %2 は Fenwold が書いた後で変更されています。置き換え"
                                                    "ますか? 置き換える前の %3 は %4 に残します")
                         : QCoreApplication::translate(
                               "fenwold-wholeform", "%1 行目からの %2 は Fenwold が書いたものではありません。置き換え"
                                                    "ますか? 置き換える前の %3 は %4 に残します"))
                        .arg(ahead.outcome.procedureLine)
                        .arg(m_model.procedureName(), form, ahead.keptIn)))
                return;
            replace = true;
            break;
        case ApplyState::Changes:
            if (!AskYesNo(this, (m_model.makesBackup()
                                     ? QCoreApplication::translate("fenwold-wholeform",
                                                                   "%1 に Form_Resize を書き込みます。元のファイルは "
                                                                   "%2 に残します。よろしいですか?")
                                     : QCoreApplication::translate(
                                           "fenwold-wholeform",
                                           "%1 に Form_Resize を書き込みます。Fenwold が最初に書き込む前のファイルは "
                                           "%2 にあります。よろしいですか?"))
                                    .arg(form, m_model.backupPath())))
                return;
            break;
        }
        const AppliedFile written = m_model.writeToForm(replace);
        if (written.outcome.state == ApplyState::Changes)
            ShowMessage(
                this, written.keptIn.isEmpty()
                          ? QCoreApplication::translate("fenwold-wholeform", "%1 に書き込みました").arg(form)
                          : QCoreApplication::translate(
                                "fenwold-wholeform", "%1 に書き込みました。置き換えたプロシージャは %2 に残しています")
                                .arg(form, written.keptIn));
        else
            ShowMessage(this, QCoreApplication::translate("fenwold-wholeform",
                                                          "%1 は書き込む前に変わっていました。もう一度確かめてください")
                                  .arg(form));
    } catch (...) {
        // A description may begin with a number of its own (a line's): the failure's number goes apart.
        const Failure failure = failureInFlight();
        ShowMessage(this,
                    failure.description() + QStringLiteral("\n\n") +
                        QCoreApplication::translate("fenwold-wholeform", "エラー番号: %1").arg(failure.number()),
                    MessageIcon::Exclamation);
    }
}

void WholeFormWindow::savePlan() {
    try {
        planDialog.ShowSave(this, m_model.path() + QStringLiteral(".plan"));
        saveWholeFile(planDialog.fileName(), m_model.planText().toUtf8());
    } catch (...) {
        const Failure failure = failureInFlight();
        if (failure.number() != Failure::Cancelled)
            ReportFailure(this, failure);
    }
}

void WholeFormWindow::openPlan() {
    try {
        planDialog.ShowOpen(this);
        m_model.readPlan(readPlanFile(planDialog.fileName()), planDialog.fileName());
        showPlan();
    } catch (...) {
        const Failure failure = failureInFlight();
        if (failure.number() != Failure::Cancelled)
            ReportFailure(this, failure);
    }
}

void WholeFormWindow::useInferred() {
    try {
        m_model.useInferredPlan();
        showPlan();
    } catch (...) {
        ReportFailure(this, failureInFlight());
    }
}

void WholeFormWindow::reread() {
    try {
        const std::optional<AnsiCodePage> codePage = AnsiCodePage::named(codePages->currentText());
        if (!codePage)
            throw Failure(Failure::InvalidArgument,
                          QCoreApplication::translate("fenwold-wholeform", "知らない文字コードです: %1")
                              .arg(codePages->currentText()));
        openForm(m_model.path(), *codePage);
    } catch (...) {
        ReportFailure(this, failureInFlight());
    }
}

void WholeFormWindow::saveSettings() const {
    QSettings stored = settings();
    stored.setValue(QStringLiteral("WholeForm/geometry"), saveGeometry());
    stored.setValue(QStringLiteral("WholeForm/planSplitter"), planSplitter->saveState());
    stored.setValue(QStringLiteral("WholeForm/textSplitter"), textSplitter->saveState());
}

void WholeFormWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    QWidget::closeEvent(event);
}
