/*
 * Builds the labelled lines of a summary from the stored rows of one period, handing each label
 * and its text to adiciona. The period key is taken once, in the constructor, and filters every
 * query. Sums pass through soma, which keeps "no rows" apart from a total of zero; the line
 * methods differ mainly in what they do when nothing is found.
 */
#include "LinhasResumo.h"

#include "ValoresCritica.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Conversoes.h"

LinhasResumo::LinhasResumo(const Banco& banco, const Bimestre& bimestre, QString codigoOrgao)
    : m_banco(banco), m_bim(bimestre), m_chave(bimestre.chave()), m_orgao(std::move(codigoOrgao))
{
}

// The total stays empty until a row is read, so rows of 10,00 and -10,00 give 0,00, not nothing. A
// cell that holds no amount counts as zero. `colunas` must not exceed the columns selected.
std::optional<Moeda> LinhasResumo::SomaValores(Consulta c, int colunas)
{
    std::optional<Moeda> total;
    for (; !c.eof(); c.proximo()) {
        Moeda linha;
        for (int i = 0; i < colunas; ++i)
            linha = linha + ValorCampo(c.valor(i)).value_or(Moeda());
        total = total.value_or(Moeda()) + linha;
    }
    return total;
}

// A row counts only if all the columns are filled: with two columns, (10,00; NULL) adds nothing.
// At least one column is needed.
std::optional<Moeda> LinhasResumo::soma(const TabelaAnexo& tabela, const QStringList& colunas,
                                        const QString& condicao) const
{
    QStringList nomes;
    QStringList presentes;
    for (const QString& c : colunas) {
        nomes << Identificador(c);
        presentes << nomes.last() + QStringLiteral(" IS NOT NULL");
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4")
                      .arg(nomes.join(QLatin1Char(',')), Identificador(tabela.nome),
                           Identificador(tabela.periodo), presentes.join(QStringLiteral(" AND ")));
    // Joined as written, so it must be a finished SQL condition; one with OR needs its own
    // parentheses, because AND binds tighter.
    if (!condicao.isEmpty()) sql += QStringLiteral(" AND ") + condicao;
    return SomaValores(m_banco.consulta(sql, {m_chave}), int(nomes.size()));
}

void LinhasResumo::S(const char* rotulo, const TabelaAnexo& tabela, int coluna,
                     const char* condicao)
{
    // The condition is read as Latin-1 and the label as UTF-8, so the condition should keep to
    // ASCII.
    const auto s = soma(tabela, {tabela.coluna(coluna)}, QLatin1String(condicao));
    adiciona(QString::fromUtf8(rotulo), s ? TextoSimples(*s) : QStringLiteral("0,00"));
}

void LinhasResumo::S(const char* rotulo, const TabelaAnexo& tabela, int coluna, int campo)
{
    // The text behind qPrintable lasts until this call ends, long enough for the query.
    S(rotulo, tabela, coluna,
      qPrintable(QStringLiteral("%1 = %2").arg(Identificador(tabela.campo())).arg(campo)));
}

void LinhasResumo::E(const char* vazio, const char* cheio, const TabelaAnexo& tabela,
                     const QStringList& colunas)
{
    // Columns come by name here, so an unknown one throws before any query runs or line is added.
    for (const QString& c : colunas)
        if (tabela.indice(c) < 0)
            throw Erro(TituloPrograma, 0,
                       QStringLiteral("A coluna %1 não é da tabela %2.").arg(c, tabela.nome));
    const auto s = soma(tabela, colunas);
    if (s)
        adiciona(QString::fromUtf8(cheio), TextoSimples(*s));
    else
        adiciona(QString::fromUtf8(vazio), QStringLiteral("0,00"));
}

// Adds no line when no row matches, where S would show "0,00".
void LinhasResumo::P(const char* rotulo, const TabelaAnexo& tabela, int coluna,
                     const QString& condicao)
{
    const auto s = soma(tabela, {tabela.coluna(coluna)}, condicao);
    if (s) adiciona(QString::fromUtf8(rotulo), TextoSimples(*s));
}

void LinhasResumo::L(const char* rotulo, const TabelaAnexo& tabela, int coluna, int campo)
{
    const Consulta c =
        m_banco.consulta(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ? LIMIT 1")
                             .arg(Identificador(tabela.coluna(coluna)), Identificador(tabela.nome),
                                  Identificador(tabela.periodo), Identificador(tabela.campo())),
                         {m_chave, campo});
    // No row adds no line, but a row with a null cell adds the label with an empty text.
    if (c.eof()) return;
    adiciona(QString::fromUtf8(rotulo), textoCelula(c.valor(0)));
}

void LinhasResumo::C(const char* rotulo, const TabelaAnexo& tabela)
{
    // count(*) returns a row even for an empty period, so the line appears with 0.
    const qint64 n =
        m_banco
            .escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                         .arg(Identificador(tabela.nome), Identificador(tabela.periodo)),
                     {m_chave})
            .toLongLong();
    adiciona(QString::fromUtf8(rotulo), QString::number(n));
}

// Text that is not an amount is shown as stored.
QString LinhasResumo::textoCelula(const QVariant& v)
{
    if (v.isNull()) return QString();
    const auto m = ValorCampo(v);
    return m ? TextoSimples(*m) : v.toString();
}
