/*
 * Brings the body's registration and its three responsible persons from last year's database into
 * the session's current one. The path helpers work out where the old database should lie, from
 * vadu.ini or a default folder plus the body's data folder, and the text helpers word what the
 * user is told. AbreBancoAnterior then opens the chosen file, and Importa takes that open database
 * together with the session, checks both and copies table by table. Each table is replaced in its
 * own transaction, so a failure in a later table leaves the earlier ones imported.
 */
#include "ConfiguracaoAnterior.h"

#include "Configuracao.h"
#include "platform/Banco.h"
#include "platform/Registro.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QDir>
#include <QFileInfo>

namespace ConfiguracaoAnterior {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// Serves both the displayed texts and the query in ImportaPessoa, which compares it with the first
// four characters of BimReferencia.
const QString Anterior = QString::number(AnoAnterior);

struct TabelaPessoa
{
    const char* tabela;
    QString sucesso;
    QString ausente;
};

// The list drives two places: AbreBancoAnterior asks for these tables when opening the old file,
// and Importa copies them in this order, which is also the order of the summary's lines.
const QList<TabelaPessoa>& TabelasPessoa()
{
    static const QList<TabelaPessoa> t = {
        {"tabResponsavelContabilidade",
         QStringLiteral("Dados do Responsável pela Contabilidade Importados com Sucesso."),
         QStringLiteral("Dados do Responsável pela Contabilidade não encontrados.")},
        {"tabResponsavelInformacao",
         QStringLiteral("Dados Responsável pela Informação Importados com Sucesso."),
         QStringLiteral("Dados Responsável pela Informação não encontrados.")},
        {"tabResponsavelPreenchimento",
         QStringLiteral("Dados do Responsável Preenchimento Importados com Sucesso."),
         QStringLiteral("Dados do Responsável Preenchimento não encontrados.")},
    };
    return t;
}

// A null QString could reach the database as SQL NULL, which "=" never matches; as an empty text
// it compares normally.
QVariant Texto(const QString& s)
{
    return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s);
}

// The settings row: last year's identification and address, backup on.
QString ImportaChave(const Banco& anterior, const Banco& atual, const QString& codigo)
{
    const Consulta linha = anterior.consulta(
        QStringLiteral("SELECT * FROM tabChave WHERE Codigo_tabOrgaos = ? LIMIT 1"),
        {Texto(codigo)});
    // Returning before the transaction leaves the current row untouched when last year has nothing
    // for this code.
    if (linha.eof()) return QStringLiteral("Dados do Órgão não encontrados .");

    Transacao t(atual);
    // What the running program stamped and the company switch, set once and for
    // good, are this database's own and survive the new row.
    const Consulta propria =
        atual.consulta(QStringLiteral("SELECT RevisaoAtual, Orgao_Sas FROM tabChave "
                                      "WHERE Codigo_tabOrgaos = ? LIMIT 1"),
                       {Texto(codigo)});
    // Starting value for a database with no row yet or with a blank RevisaoAtual; a filled one
    // replaces it below. Orgao_Sas is carried over even when it is NULL.
    QVariant revisao = VersaoPrograma();
    QVariant sas;
    if (!propria.eof()) {
        if (!propria.texto(0).isEmpty()) revisao = propria.valor(0);
        sas = propria.valor(1);
    }
    // The whole row goes, so a column that is neither read into propria nor named in the INSERT
    // falls back to its default. A new column that must outlast an import has to be added to both.
    atual.executa(QStringLiteral("DELETE FROM tabChave WHERE Codigo_tabOrgaos = ?"),
                  {Texto(codigo)});
    // Values are bound by position: these three, the nine columns of the loop, then backup and
    // Orgao_Sas make the fourteen placeholders. The loop's order must stay that of the INSERT's
    // column list.
    QVariantList valores = {Texto(codigo), QStringLiteral("5.0"), revisao};
    for (const char* c :
         {"CGC", "Logradouro", "Complemento", "CEP", "Bairro", "Cidade", "UF", "Email", "Telefone"})
        valores << linha.valor(QString::fromLatin1(c));
    valores << 1 << sas;
    atual.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, VersaoAtualAplicativo, "
                                 "RevisaoAtual, CGC, Logradouro, Complemento, CEP, Bairro, "
                                 "Cidade, UF, Email, Telefone, backup, Orgao_Sas) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  valores);
    t.confirma();
    return QStringLiteral("Dados do Órgão Importados com Sucesso.");
}

// Last year's latest row of the table becomes the open period's row.
QString ImportaPessoa(const Banco& anterior, const Banco& atual, const TabelaPessoa& p,
                      const QString& periodo)
{
    const QString nome = QString::fromLatin1(p.tabela);
    const QString t = Identificador(nome);
    // MAX picks the highest BimReferencia of last year, so the persons come from its latest period
    // that has a row, not necessarily its last period.
    const Consulta linha = anterior.consulta(
        QStringLiteral("SELECT * FROM %1 WHERE BimReferencia = (SELECT MAX(BimReferencia) "
                       "FROM %1 WHERE substr(BimReferencia, 1, 4) = ?) LIMIT 1")
            .arg(t),
        {Anterior});
    if (linha.eof()) return p.ausente;

    // Copied by column name, so that a column added to either year's table
    // does not shift the others.
    const QStringList proprias = atual.colunas(nome);
    QStringList colunas;
    // The open period takes the first place, matching BimReferencia at the head of the INSERT;
    // last year's own value is skipped in the loop.
    QVariantList valores = {periodo};
    for (int i = 0; i < linha.colunas(); ++i) {
        const QString c = linha.nomeColuna(i);
        if (c.compare(QStringLiteral("BimReferencia"), Qt::CaseInsensitive) == 0) continue;
        bool existe = false;
        for (const QString& q : proprias)
            existe = existe || q.compare(c, Qt::CaseInsensitive) == 0;
        // A column that this year's table lacks is dropped; one that only this year's table has is
        // not named and gets its default.
        if (!existe) continue;
        colunas << Identificador(c);
        valores << linha.valor(i);
    }
    Transacao tr(atual);
    atual.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(t), {periodo});
    // One placeholder more than the copied columns, for the period. If last year's row has
    // BimReferencia, Nome and CPF and this year's table lacks CPF, colunas holds Nome alone and
    // the statement gets two marks.
    QStringList marcas(colunas.size() + 1, QStringLiteral("?"));
    atual.executa(QStringLiteral("INSERT INTO %1 (BimReferencia%2) VALUES (%3)")
                      .arg(t,
                           colunas.isEmpty()
                               ? QString()
                               : QStringLiteral(", ") + colunas.join(QStringLiteral(", ")),
                           marcas.join(QStringLiteral(", "))),
                  valores);
    tr.confirma();
    return p.sucesso;
}

} // namespace

// A blank setting counts as unset. cleanPath also drops a trailing slash, so CaminhoPadrao can
// append its own: "/dados//vadu/" becomes "/dados/vadu". The folder's existence is not checked
// here.
QString PastaInstalacaoAnterior()
{
    const QString definida = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                                 .texto(QStringLiteral("Instalacao/PastaAnterior"))
                                 .trimmed();
    if (!definida.isEmpty()) return QDir::cleanPath(definida);
    return QDir::rootPath() + QStringLiteral("VADU ") + Anterior;
}

QString PastaInicialSelecao()
{
    const QString anterior = QDir::fromNativeSeparators(PastaInstalacaoAnterior());
    return QFileInfo(anterior).isDir() ? anterior : QDir::homePath();
}

// The row count lets the caller tell a missing code from a duplicated one; with several rows the
// folder is the first one's, with none it stays empty.
LinhaOrgaoCad LeOrgaoCad(const Banco& bancoData, const QString& codigo)
{
    const Consulta c = bancoData.consulta(
        QStringLiteral("SELECT Pasta_Dados FROM OrgaosCad WHERE Codigo_Lrf = ?"), {Texto(codigo)});
    LinhaOrgaoCad r;
    r.linhas = c.quantidade();
    if (!c.eof()) r.pastaDados = c.texto(0);
    return r;
}

// The folder name comes from a database row and becomes part of a path, so it must pass
// NomePastaSimples after trimming: " ORG01 " is accepted as ORG01, "../x" gives an empty result.
// Callers must handle that empty path.
QString CaminhoPadrao(const QString& pastaDados)
{
    const QString pasta = pastaDados.trimmed();
    if (!Configuracao::NomePastaSimples(pasta)) return QString();
    return PastaInstalacaoAnterior() + QLatin1Char('/') + pasta + QLatin1Char('/') +
           NomeBancoPadrao;
}

QString TextoPastaPadraoAusente(const QString& caminhoPadrao)
{
    return QStringLiteral("O Banco de Dados do VADU ") + Anterior +
           QStringLiteral(" não está na pasta padrão") + CrLf + QLatin1Char('\'') +
           QDir::toNativeSeparators(caminhoPadrao) + QStringLiteral("'.") + CrLf +
           QStringLiteral("Selecione a localização do banco de dados do vadu ") + Anterior +
           QLatin1Char('.');
}

QString TituloSelecao()
{
    return QStringLiteral("Selecionar Banco de Dados do VADU ") + QString::number(AnoExercicio);
}

QString TextoCaptionImportar()
{
    return QStringLiteral("&Importar dados de configuração do VADU ") + Anterior;
}

QString TextoDicaImportar()
{
    return QStringLiteral("É possível importar os dados de configuração do VADU ") + Anterior +
           QStringLiteral(", para isto click aqui.");
}

QString TextoSemCaminho()
{
    return QStringLiteral("Informe a localização do banco de dados do VADU ") +
           QString::number(AnoExercicio);
}

QString TextoErroPastaPadrao()
{
    return QStringLiteral("Erro ao verificar Pasta padrão do VADU 2009.");
}

Banco AbreBancoAnterior(const QString& caminho)
{
    // Opening a missing file would make an empty database in its place.
    if (!QFileInfo(caminho).isFile())
        throw Erro(QStringLiteral("Banco de dados"), 3024,
                   QStringLiteral("Não foi possível encontrar o arquivo '%1'.")
                       .arg(QDir::toNativeSeparators(caminho)));
    // This program's file or the previous installation's Jet file: only the
    // tables the import reads come over from the latter.
    QStringList tabelas{QStringLiteral("tabChave")};
    for (const TabelaPessoa& p : TabelasPessoa())
        tabelas << QString::fromLatin1(p.tabela);
    Banco b = Banco::abreLeitura(caminho, tabelas);
    // A file that is no database fails here, not halfway through the import.
    b.escalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    return b;
}

// Both refusals and the period check come before the first write, so a refused or periodless
// import changes nothing. A refusal is returned with an empty summary; a missing period throws.
ResultadoImportacao Importa(const Sessao& s, const Banco& anterior)
{
    ResultadoImportacao r;
    const Banco& atual = s.banco;
    const QString& codigo = s.codigoOrgao;
    const Consulta chave = anterior.consulta(QStringLiteral("SELECT * FROM tabChave LIMIT 1"));
    if (chave.eof()) {
        r.recusa = Recusa::SemOrgao;
        return r;
    }
    if (chave.texto(QStringLiteral("Codigo_tabOrgaos")) != codigo) {
        r.recusa = Recusa::OutroOrgao;
        return r;
    }
    // The period becomes the key of the three person rows, so without it there would be nowhere to
    // put them.
    const QString periodo = s.chavePeriodo();
    if (periodo.isEmpty())
        throw Erro(QStringLiteral("Configuracao"), 0,
                   QStringLiteral("Não há movimento aberto para receber os responsáveis."));

    r.resumo = ImportaChave(anterior, atual, codigo) + CrLf;
    const QList<TabelaPessoa>& tabelas = TabelasPessoa();
    for (int i = 0; i < tabelas.size(); ++i) {
        r.resumo += ImportaPessoa(anterior, atual, tabelas.at(i), periodo);
        // Separators go between entries, so the summary of four lines ends without a line break.
        if (i + 1 < tabelas.size()) r.resumo += CrLf;
    }
    return r;
}

} // namespace ConfiguracaoAnterior
