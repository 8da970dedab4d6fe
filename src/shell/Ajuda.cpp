#include "Ajuda.h"

#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A help page that no program can show says so.
void abrePagina(const QString& pagina)
{
    if (!Desktop::AbreArquivo(pagina))
        MsgBox(QStringLiteral("Não há programa para abrir a ajuda do VADU (%1).")
                   .arg(QDir::toNativeSeparators(pagina)),
               Botoes::Ok, Icone::Informacao);
}

} // namespace

void ConfiguraAjuda()
{
    // A program in the root of a drive already ends in a separator.
    const QString pasta = Estado().PastaPrograma.trimmed();
    const bool raiz = pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'));
    Estado().ArquivoAjuda = pasta + (raiz ? QString() : QStringLiteral("/")) + PastaAjuda +
                            QLatin1Char('/') + PaginaInicialAjuda;
}

void ExibeAjudaContexto(int contexto)
{
    const QString inicial = Estado().ArquivoAjuda;
    if (inicial.isEmpty()) {
        ExibeAjuda();
        return;
    }
    const QString pagina =
        QFileInfo(inicial).dir().filePath(QString::number(contexto) + QStringLiteral(".html"));
    if (QFileInfo(pagina).isFile()) {
        abrePagina(pagina);
        return;
    }
    ExibeAjuda();
}

void ExibeAjuda()
{
    // A request for help that opens nothing says so: the user asked for it.
    const QString inicial = Estado().ArquivoAjuda;
    if (inicial.isEmpty() || !QFileInfo(inicial).isFile()) {
        MsgBox(TextoAjudaAusente(inicial), Botoes::Ok, Icone::Informacao);
        return;
    }
    abrePagina(inicial);
}

QString TextoAjudaAusente(const QString& arquivo)
{
    QString texto = QStringLiteral("A ajuda do VADU não está disponível nesta instalação");
    if (!arquivo.isEmpty())
        texto +=
            QStringLiteral(" (arquivo não encontrado: %1)").arg(QDir::toNativeSeparators(arquivo));
    return texto + QLatin1Char('.');
}

bool AbreDocumentoWord(const QString& caminho, bool somenteLeitura)
{
    (void)somenteLeitura;
    const QString contexto = QStringLiteral("Erro ao tentar Abrir Documento.");
    if (!QFileInfo(caminho).isFile()) {
        MsgBox(TextoDocumentoAusente(caminho), Botoes::Ok, Icone::Informacao);
        return false;
    }
    if (!Desktop::AbreArquivo(QFileInfo(caminho).absoluteFilePath())) {
        MostraErro(contexto, Erro(TituloPrograma, 0,
                                  QStringLiteral("Não há programa para abrir o documento %1.")
                                      .arg(QDir::toNativeSeparators(caminho))));
        return false;
    }
    return true;
}

QString TextoDocumentoAusente(const QString& caminho)
{
    return QStringLiteral("O documento não está disponível nesta instalação (arquivo não "
                          "encontrado: %1).")
        .arg(QDir::toNativeSeparators(caminho));
}

QString CaminhoManual()
{
    return CaminhoPrograma(QStringLiteral("Manuais/Manual Vadu ") + QString::number(AnoExercicio) +
                           QStringLiteral(".html"));
}

bool ExibeManual()
{
    return AbreDocumentoWord(CaminhoManual(), true);
}
