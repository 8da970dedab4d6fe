/*
 * Builds and runs the SELECT statements behind the lookup lists, then helps turn their rows into a
 * grid array that can be re-sorted in memory. Conditions and parameters are collected in two lists
 * filled in step, so each placeholder meets its value by position. A result goes from a query
 * function to CopiaParaMatriz, and OrdenaMatriz later works on that array without asking the
 * database again.
 */
#include "Consultas.h"

#include "descriptions/Descricoes.h"

#include <algorithm>

namespace Consultas {

namespace {

// The registered entry of that table (case ignored); null for any other.
const RegistroDescricoes::TabelaConsulta* tabelaConsulta(const QString& tabela)
{
    for (const RegistroDescricoes::TabelaConsulta& t : DescricoesRegistradas().tabelasConsulta)
        if (t.tabela.compare(tabela, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

} // namespace

const QStringList& TabelasConsultaGeral()
{
    // Built once, on the first call: a table registered after that would be missing here, although
    // tabelaConsulta, which reads the register each time, would accept it.
    static const QStringList t = [] {
        QStringList r;
        for (const RegistroDescricoes::TabelaConsulta& c : DescricoesRegistradas().tabelasConsulta)
            r << c.tabela;
        return r;
    }();
    return t;
}

bool TabelaPorPeriodo(const QString& tabela)
{
    const RegistroDescricoes::TabelaConsulta* t = tabelaConsulta(tabela);
    return t && !t->periodo.isEmpty();
}

Consulta ConsultaGeral(const Banco& banco, const QString& tabela, const Bimestre& periodo,
                       const QString& anexo)
{
    const QString nome = tabela.trimmed();
    const RegistroDescricoes::TabelaConsulta* t = tabelaConsulta(nome);
    // A table name cannot be a bound parameter, so it must match a registered entry before it
    // enters the statement.
    if (!t)
        throw Erro(QStringLiteral("VADU"), 0,
                   QStringLiteral("A tabela \"%1\" não pode ser consultada.").arg(nome));
    QStringList condicoes;
    QVariantList parametros;
    if (!t->periodo.isEmpty()) {
        condicoes << Identificador(t->periodo) + QStringLiteral(" = ?");
        parametros << periodo.chave();
    }
    // The range is ready-made condition text without a parameter from here, so it joins the list
    // without shifting the period's value.
    if (t->faixas.contains(anexo)) condicoes << t->faixas.value(anexo);
    QString sql = QStringLiteral("SELECT * FROM ") + Identificador(nome);
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    return banco.consulta(sql, parametros);
}

Consulta ConsultaBancos(const Banco& banco, const QString& codigo, const QString& nome)
{
    QStringList condicoes;
    QVariantList parametros;
    if (!codigo.trimmed().isEmpty()) {
        // The ESCAPE clause lets a pattern hold a literal % or _ after a backslash.
        condicoes << QStringLiteral("CodFebraban LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(codigo.trimmed());
    }
    if (!nome.trimmed().isEmpty()) {
        condicoes << QStringLiteral("nome LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(nome.trimmed());
    }
    QString sql = QStringLiteral("SELECT CodFebraban, nome FROM Banco");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY CodFebraban");
    return banco.consulta(sql, parametros);
}

Consulta ConsultaCidades(const Banco& banco, const QString& nome)
{
    QString sql = QStringLiteral("SELECT idCidade, nome FROM cidades");
    QVariantList parametros;
    if (!nome.trimmed().isEmpty()) {
        sql += QStringLiteral(" WHERE nome LIKE ? ESCAPE '\\'");
        parametros << PadraoContem(nome.trimmed());
    }
    sql += QStringLiteral(" ORDER BY nome");
    return banco.consulta(sql, parametros);
}

void CopiaParaMatriz(Consulta& consulta, MatrizGrid& matriz)
{
    const int colunas = consulta.colunas();
    matriz.redimensiona(colunas, 0);
    // Starts from the first row, so a result already partly read is still copied whole; it is left
    // at its end.
    for (consulta.primeiro(); !consulta.eof(); consulta.proximo()) {
        QVariantList valores;
        valores.reserve(colunas);
        for (int c = 0; c < colunas; ++c)
            valores << consulta.valor(c);
        matriz.adicionaLinha(valores);
    }
}

void OrdenaMatriz(MatrizGrid& matriz, int coluna, bool descendente)
{
    QList<QVariantList> linhas;
    for (int l = 1; l <= matriz.ultimaLinha(); ++l)
        linhas << matriz.linha(l);
    // Values compare as text, so "10" comes before "9" in ascending order. Descending flips the
    // test instead of reversing the result, which keeps equal rows in their order. A column
    // outside the row reads as empty text on both sides, so nothing moves.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [coluna, descendente](const QVariantList& a, const QVariantList& b) {
                         const int r = a.value(coluna).toString().compare(
                             b.value(coluna).toString(), Qt::CaseInsensitive);
                         return descendente ? r > 0 : r < 0;
                     });
    for (int l = 1; l <= linhas.size(); ++l)
        matriz.defineLinha(l, linhas[l - 1]);
}

QString TextoEscolha(const QString& codigo, const QString& descricao)
{
    return codigo + QLatin1Char('-') + descricao;
}

} // namespace Consultas
