/*
 * Keeps two maps keyed by window name, one to the factory that makes the window and one to the
 * window last opened, and opens windows through them. RegistraJanela fills the first, so it has to
 * run before AbreJanela can find a name. AbreJanela brings a visible non-modal window forward or
 * calls the factory with the current session, lets the caller prepare the widget and shows it in
 * the requested mode. Child and separate windows enter the second map, which JanelaAberta and
 * HaJanelasAbertas read; modal ones do not.
 */
#include "RegistroJanelas.h"

#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace {
// A function-local static is built on first use, so registrations made during static
// initialisation find a constructed map.
QHash<QString, FabricaJanela>& fabricas()
{
    static QHash<QString, FabricaJanela> f;
    return f;
}
// QPointer becomes null when its widget is destroyed, so closed windows need no removal. Their
// keys stay, which is why readers test the pointer and not the key.
QHash<QString, QPointer<QWidget>>& abertas()
{
    static QHash<QString, QPointer<QWidget>> a;
    return a;
}
} // namespace

void RegistraJanela(const QString& nome, FabricaJanela fabrica)
{
    fabricas()[nome] = std::move(fabrica);
}
void RegistraJanela(const QString& nome, FabricaJanelaSimples fabrica)
{
    // Wrapping an empty function would give a non-empty lambda that throws when called. Storing an
    // empty factory lets AbreJanela recognise it and show the notice.
    if (!fabrica) {
        fabricas()[nome] = {};
        return;
    }
    fabricas()[nome] = [f = std::move(fabrica)](QWidget* pai, const Sessao&) { return f(pai); };
}
void RemoveRegistroJanela(const QString& nome)
{
    fabricas().remove(nome);
}
bool JanelaRegistrada(const QString& nome)
{
    return fabricas().contains(nome);
}

// What the user knows a window by: its subject, not its internal name.
static QString DescricaoJanela(const QString& nome)
{
    // Captures one or two digits and ignores the rest: frmImpAnexo5 gives 5 and, padded below, "de
    // importação do Anexo 05". frmImpAnexoGenerico has no digit there and goes to the table.
    static const QRegularExpression anexo(QStringLiteral("^frm(?:Imp|Rel)?Anexo(\\d{1,2})"));
    const QRegularExpressionMatch m = anexo.match(nome);
    QString assunto;
    if (m.hasMatch()) {
        // The Annex 20 summary lives in the window named after Annex 22.
        const int numero = nome == QLatin1String("frmAnexo22a") ? 20 : m.captured(1).toInt();
        assunto = QStringLiteral("do Anexo %1").arg(numero, 2, 10, QLatin1Char('0'));
        if (nome.startsWith(QLatin1String("frmImp")))
            assunto = QStringLiteral("de importação ") + assunto;
        if (nome.startsWith(QLatin1String("frmRel")))
            assunto = QStringLiteral("de relatório ") + assunto;
    } else {
        static const QHash<QString, QString> assuntos = {
            {QStringLiteral("frmBackup"), QStringLiteral("de backup do banco de dados")},
            {QStringLiteral("frmDlgBackup"), QStringLiteral("de cópia de segurança")},
            {QStringLiteral("frmRestauracao"), QStringLiteral("de restauração do banco de dados")},
            {QStringLiteral("frmRelatorios"), QStringLiteral("de relatórios")},
            {QStringLiteral("frmImpAnexoGenerico"), QStringLiteral("de importação de dados")},
            {QStringLiteral("frmGerarDisquete"),
             QStringLiteral("de geração do arquivo para o ZEL")},
            {QStringLiteral("frmCadFontes"), QStringLiteral("de fontes de recursos")},
            {QStringLiteral("frmCadInstitucional"),
             QStringLiteral("de classificação institucional")},
            {QStringLiteral("FrmClassProgramatica"), QStringLiteral("de programas e projetos")},
            {QStringLiteral("frmImpDados2003"),
             QStringLiteral("de importação dos dados do ano anterior")},
        };
        assunto = assuntos.value(nome);
    }
    return assunto.isEmpty() ? nome : assunto;
}

QString TextoJanelaIndisponivel(const QString& nome)
{
    return QStringLiteral("A janela %1 ainda não está disponível nesta versão do VADU.")
        .arg(DescricaoJanela(nome));
}

QWidget* JanelaAberta(const QString& nome)
{
    // A hidden window counts as not open, so AbreJanela makes a new one for that name.
    QPointer<QWidget> p = abertas().value(nome);
    return p && p->isVisible() ? p.data() : nullptr;
}

bool HaJanelasAbertas()
{
    for (auto it = abertas().cbegin(); it != abertas().cend(); ++it)
        if (it.value() && it.value()->isVisible()) return true;
    if (QMdiArea* area = Janelas::AreaMdi())
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->isVisible()) return true;
    return false;
}

QWidget* AbreJanela(const QString& nome, ModoJanela modo, const PreparaJanela& prepara,
                    int* resultado)
{
    if (modo != ModoJanela::Modal) {
        if (QWidget* w = JanelaAberta(nome)) {
            if (QMdiArea* area = Janelas::AreaMdi()) {
                // A child sits inside a QMdiSubWindow, and the area can only activate that frame.
                // For a separate window no frame matches.
                for (QMdiSubWindow* s : area->subWindowList())
                    if (s->widget() == w) {
                        area->setActiveSubWindow(s);
                        s->showNormal();
                    }
            }
            w->window()->raise();
            w->activateWindow();
            return w;
        }
    }
    const auto f = fabricas().constFind(nome);
    if (f == fabricas().cend() || !f.value()) {
        MsgBox(TextoJanelaIndisponivel(nome), Botoes::Ok, Icone::Informacao);
        return nullptr;
    }
    // A child is made without a parent and handed to ExibeFilha below.
    QWidget* pai = modo == ModoJanela::Filha ? nullptr : QApplication::activeWindow();
    QWidget* w = f.value()(pai, SessaoAtual());
    // A factory may answer null; no notice appears and *resultado keeps its old value.
    if (!w) return nullptr;
    if (prepara) prepara(*w);
    switch (modo) {
    case ModoJanela::Modal: {
        auto* d = qobject_cast<QDialog*>(w);
        int r = 0;
        if (d) {
            r = Janelas::ExibeModal(*d);
        } else {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
        if (resultado) *resultado = r;
        // The dialog made by the factory is freed here, so only resultado carries anything back to
        // the caller.
        if (d) delete d;
        return nullptr;
    }
    case ModoJanela::Filha:
        w = Janelas::ExibeFilha(w);
        abertas()[nome] = w;
        return w;
    case ModoJanela::Separada:
        // Closing destroys the window, which nulls its map entry and lets the next AbreJanela
        // build another.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowFlag(Qt::Window, true);
        Janelas::CentralizaNaPrincipal(*w);
        w->show();
        abertas()[nome] = w;
        return w;
    }
    return w;
}
