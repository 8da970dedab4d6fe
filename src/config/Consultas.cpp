#include "Consultas.h"

#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/registers/descricao/DescricaoAnexo25.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"

#include <algorithm>

namespace Consultas {


const QStringList& TabelasConsultaGeral()
{
    static const QStringList t = {Descricao13::TabelaBaseLegal(),
                                  Descricao25::TabelaBaseLegal(),
                                  Descricao27::Nome().cargo,
                                  Descricao27::Nome().nivel,
                                  Descricao27::Nome().lotacao,
                                  Descricao27::Nome().ingresso,
                                  Descricao27::Nome().afastamento,
                                  Descricao27::Nome().tipoCargo,
                                  Descricao27::Nome().grau};
    return t;
}

bool TabelaPorPeriodo(const QString& tabela)
{
    const Descricao27::Nomes& n = Descricao27::Nome();
    return tabela.compare(n.cargo, Qt::CaseInsensitive) == 0 || tabela.compare(n.nivel, Qt::CaseInsensitive) == 0 ||
           tabela.compare(n.lotacao, Qt::CaseInsensitive) == 0;
}

Consulta ConsultaGeral(const Banco& banco, const QString& tabela, const QString& periodo,
                       const QString& anexo)
{
    const QString nome = tabela.trimmed();
    if (!TabelasConsultaGeral().contains(nome, Qt::CaseInsensitive))
        throw Erro(QStringLiteral("VADU"), 0,
                   QStringLiteral("A tabela \"%1\" não pode ser consultada.").arg(nome));
    QStringList condicoes;
    QVariantList parametros;
    if (TabelaPorPeriodo(nome)) {
        condicoes << Identificador(Descricao27::Nome().periodo) + QStringLiteral(" = ?");
        parametros << periodo;
    }
    if (nome.compare(Descricao25::TabelaBaseLegal(), Qt::CaseInsensitive) != 0) {
        const QString codigo = Identificador(Descricao13::CodigoBaseLegal());
        if (anexo == QLatin1String("13A"))
            condicoes << QStringLiteral("(%1 <= '55' OR %1 = '76')").arg(codigo);
        else if (anexo == QLatin1String("13B"))
            condicoes << codigo + QStringLiteral(" >= '56'");
    }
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
