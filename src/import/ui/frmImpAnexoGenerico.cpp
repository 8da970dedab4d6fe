/*
 * Setting the property "Tag" picks the annex: event() reads its number, defineAnexo() looks up the
 * importer and hands it to the base window, and showEvent() closes the window when there is none.
 */
#include "frmImpAnexoGenerico.h"

#include "import/ImportaGenerico.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

#include <QDynamicPropertyChangeEvent>
#include <QTimer>

frmImpAnexoGenerico::frmImpAnexoGenerico(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaImportacao(sessaoAberta, ImportadorAnexo(), QStringLiteral("frmImpAnexoGenerico"), pai)
{
    setWindowTitle(QStringLiteral("Importação de dados Anexo "));
}

bool frmImpAnexoGenerico::event(QEvent* e)
{
    // Qt sends this event after the change, so property() already reads the new value; text that
    // is no number gives annex 0.
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "Tag")
        defineAnexo(property("Tag").toString().trimmed().toInt());
    return JanelaImportacao::event(e);
}

void frmImpAnexoGenerico::defineAnexo(int anexo)
{
    m_anexo = anexo;
    std::optional<ImportadorAnexo> imp = ImportadorGenerico(anexo, sessao());
    m_disponivel = imp.has_value();
    if (m_disponivel) defineImportador(std::move(*imp));
}

void frmImpAnexoGenerico::showEvent(QShowEvent* e)
{
    JanelaImportacao::showEvent(e);
    if (m_disponivel) return;
    // Runs from the event loop once this handler has returned, and not at all if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        MsgBox(TextoImportacaoIndisponivel(m_anexo), Botoes::Ok, Icone::Informacao, TituloPrograma);
        QDialog::reject();
    });
}
