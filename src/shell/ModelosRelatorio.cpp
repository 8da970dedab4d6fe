/*
 * Keeps the body's copy of a report template in step with the program's one, then loads and
 * renders it. Gera goes through Caminho, so a rendering may first refresh the copy on disk.
 */
#include "ModelosRelatorio.h"

#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Streams the file through SHA-256 instead of loading it whole; a file that cannot be opened gives
// an empty array.
QByteArray resumo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

} // namespace

namespace ModelosRelatorio {

QString Caminho(const Sessao& sessao, const QString& nome)
{
    const QString nomeLimpo = QFileInfo(nome).fileName();
    const QString doOrgao = sessao.caminhoPrograma(sessao.caminhoDados + nomeLimpo);
    const QString modelo = sessao.caminhoPrograma(QStringLiteral("data/") + nomeLimpo);
    // When both paths lead to the same file, through a link for instance, it must not be copied
    // onto itself. A copy that does not exist yet has an empty canonical path and so passes this
    // test.
    if (QFileInfo::exists(modelo) &&
        QFileInfo(modelo).canonicalFilePath() != QFileInfo(doOrgao).canonicalFilePath()) {
        const QFileInfo a(modelo), b(doOrgao);
        // The cheap tests come first: the hashes are computed only when both files exist with
        // equal sizes.
        if (!b.exists() || a.size() != b.size() || resumo(modelo) != resumo(doOrgao))
            Arquivos::CopiaArquivo(modelo, doOrgao);
    }
    return doOrgao;
}

RelatorioGerado Gera(const Sessao& sessao, const QString& nome, const ValoresRelatorio& valores)
{
    const ModeloRelatorio m = ModeloRelatorio::le(Caminho(sessao, nome));
    // Any source other than "data" means the body's own database.
    const Banco& banco = m.fonte == QLatin1String("data") ? sessao.bancoData : sessao.banco;
    return Relatorio::Gera(m, banco, valores);
}

ValoresRelatorio ValoresPadrao(const Bimestre& b, const QString& descricaoOrgao)
{
    ValoresRelatorio v{
        {QStringLiteral("for_periodo"), b.textoNumero() + QLatin1Char('/') + b.textoAno()},
        {QStringLiteral("for_orgao"), descricaoOrgao}};
    // The years the windows' captions name, counted from the exercise year.
    v.insert(QStringLiteral("ano_exercicio"), QString::number(AnoExercicio));
    for (int k = 1; k <= AnosAntes; ++k)
        v.insert(QStringLiteral("ano_menos%1").arg(k), QString::number(AnoExercicio - k));
    for (int k = 1; k <= AnosDepois; ++k)
        v.insert(QStringLiteral("ano_mais%1").arg(k), QString::number(AnoExercicio + k));
    return v;
}

} // namespace ModelosRelatorio
