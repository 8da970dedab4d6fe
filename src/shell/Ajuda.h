#pragma once

#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <QString>
#include <optional>

// The program's help and its documents, opened with the desktop's own handler
// (platform/Desktop.h). The help is a folder of pages in the program folder:
// "Ajuda/index.html" is its first page and "Ajuda/<context>.html" the page of a
// context number (the annex windows use 10000 plus the annex number).

inline const QString PastaAjuda = QStringLiteral("Ajuda");
inline const QString PaginaInicialAjuda = QStringLiteral("index.html");

// The help's first page in the program folder given (the start-up keeps it;
// the windows read it with ArquivoAjudaAtual, shell/Sessao.h).
QString ArquivoAjudaDaPasta(const QString& pastaPrograma);

// What a request for help or a document answers: whether it opened, and when it
// did not, the box the window shows (a notice, or an error after its context).
struct AvisoAjuda
{
    bool aberto = false;
    std::optional<Caixa> aviso;
    std::optional<Erro> erro;
    QString contextoErro;
};
// The page of the context from the help whose first page is given; without one,
// the first page (as AbreAjuda). Nothing is shown.
AvisoAjuda AbreAjudaContexto(const QString& arquivoAjuda, int contexto);
AvisoAjuda AbreAjuda(const QString& arquivoAjuda);
// A document with the desktop's handler; nothing is shown.
AvisoAjuda AbreDocumento(const QString& caminho);

// The box's text for a help that is not there (the expected first page, when known).
QString TextoAjudaAusente(const QString& arquivo);

QString TextoDocumentoAusente(const QString& caminho);

// The system's manual: a page of ours in the program folder ("Manuais"), which
// the desktop opens in the browser.
QString CaminhoManual();
