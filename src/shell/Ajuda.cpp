#include "Ajuda.h"

#include "platform/Desktop.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"

#include <QDir>
#include <QFileInfo>

namespace {

Caixa avisoAjuda(const QString& texto)
{
    Caixa c;
    c.titulo = TituloPrograma;
    c.texto = texto;
    c.icone = Icone::Informacao;
    c.botoes = Botoes::Ok;
    return c;
}

// A help page that no program can show says so.
AvisoAjuda abrePagina(const QString& pagina)
{
    AvisoAjuda r;
    r.aberto = Desktop::AbreArquivo(pagina);
    if (!r.aberto)
        r.aviso = avisoAjuda(QStringLiteral("Não há programa para abrir a ajuda do VADU (%1).")
                                 .arg(QDir::toNativeSeparators(pagina)));
    return r;
}

} // namespace

QString ArquivoAjudaDaPasta(const QString& pastaPrograma)
{
    // A program in the root of a drive already ends in a separator.
    const QString pasta = pastaPrograma.trimmed();
    const bool raiz = pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\'));
    return pasta + (raiz ? QString() : QStringLiteral("/")) + PastaAjuda + QLatin1Char('/') +
           PaginaInicialAjuda;
}

AvisoAjuda AbreAjudaContexto(const QString& inicial, int contexto)
{
    if (inicial.isEmpty()) return AbreAjuda(inicial);
    const QString pagina =
        QFileInfo(inicial).dir().filePath(QString::number(contexto) + QStringLiteral(".html"));
    if (QFileInfo(pagina).isFile()) return abrePagina(pagina);
    return AbreAjuda(inicial);
}

AvisoAjuda AbreAjuda(const QString& inicial)
{
    // A request for help that opens nothing says so: the user asked for it.
    if (inicial.isEmpty() || !QFileInfo(inicial).isFile()) {
        AvisoAjuda r;
        r.aviso = avisoAjuda(TextoAjudaAusente(inicial));
        return r;
    }
    return abrePagina(inicial);
}

QString TextoAjudaAusente(const QString& arquivo)
{
    QString texto = QStringLiteral("A ajuda do VADU não está disponível nesta instalação");
    if (!arquivo.isEmpty())
        texto +=
            QStringLiteral(" (arquivo não encontrado: %1)").arg(QDir::toNativeSeparators(arquivo));
    return texto + QLatin1Char('.');
}

AvisoAjuda AbreDocumento(const QString& caminho)
{
    AvisoAjuda r;
    if (!QFileInfo(caminho).isFile()) {
        r.aviso = avisoAjuda(TextoDocumentoAusente(caminho));
        return r;
    }
    if (!Desktop::AbreArquivo(QFileInfo(caminho).absoluteFilePath())) {
        r.contextoErro = QStringLiteral("Erro ao tentar Abrir Documento.");
        r.erro = Erro(TituloPrograma, 0,
                      QStringLiteral("Não há programa para abrir o documento %1.")
                          .arg(QDir::toNativeSeparators(caminho)));
        return r;
    }
    r.aberto = true;
    return r;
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
