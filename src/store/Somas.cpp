#include "Somas.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/statements/descricao/DescricaoAnexo03.h"
#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/Estado.h"
#include "store/PesquisasNumeros.h"
#include "store/ValoresBanco.h"

#include <limits>

namespace {

const Banco& orgao()
{
    return Estado().BancoOrgao;
}

[[noreturn]] void estouro()
{
    throw Erro(TituloPrograma, 6, QStringLiteral("Estouro"));
}

qint16 inteiro16(double n)
{
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max()) estouro();
    return qint16(n);
}

Moeda soma(const QString& sql, const QVariantList& parametros)
{
    return Moeda::deBruto(orgao().escalar(sql, parametros).toLongLong());
}

} // namespace

QString RetornaDescricaoLinhaAnexo12(const QString& linha, qint16 tipo)
{
    const int n = inteiro16(NumeroArredondado(linha));
    const int ano = AnoExercicio;
    const bool prefeitura = Estado().CodigoOrgao.startsWith(QLatin1Char('P'));
    QString prefixo;
    switch (tipo) {
    case 2:
        prefixo = QStringLiteral("Inscritos em ");
        break;
    case 3:
        prefixo = QStringLiteral("Restos a Pagar Cancelados ou Prescritos em ");
        break;
    case 4:
        prefixo = QStringLiteral("Diferença de limite não cumprido em ");
        break;
    default:
        return QString();
    }
    // Kinds 2 and 3 begin with the exercise year, kind 4 with the year before it.
    const int recuo = tipo == 4 ? 0 : 1;
    if (n <= 5) return prefixo + QString::number(ano - (n - recuo));
    if (n == 6) {
        const int de = tipo == 4 ? ano - 6 : ano - 5;
        const int ate = tipo == 4 ? ano - 11 : ano - 9;
        return prefixo + QString::number(de) + QStringLiteral(" a ") + QString::number(ate) +
               QStringLiteral("(Somatório) ");
    }
    if (n == 7) {
        switch (tipo) {
        case 2:
            return QStringLiteral("Total ");
        case 3:
            return prefeitura ? QStringLiteral("Total(VIII)") : QStringLiteral("Total(IX) ");
        default:
            return prefeitura ? QStringLiteral("Total(IX)") : QStringLiteral("Total(X) ");
        }
    }
    return QString();
}

Moeda SomaReceitaAnexo1R(const QString& bimReferencia, const QString& prefixo, qint16 qual)
{
    if (qual < 1 || qual > 4) return Moeda();
    return soma(ComTabelasAnexo01(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM {receita} WHERE "
                               "{periodo} = ? AND substr({codigoReceita}, 1, "
                               "length(?)) = ?"))
                    .arg(Identificador(Descricao01::Receita().coluna(qual - 1))),
                {bimReferencia, prefixo, prefixo});
}

Moeda SomaBimestresAnteriores(const QString& codigo, const QString& fonte, const QString& anexo)
{
    try {
        const auto tipo = PesquisasNumeros::LeNumero(anexo);
        if (!tipo) ErroTiposIncompativeis();
        const QString atual = Estado().BimReferenciaAtual;
        if (*tipo == 1)
            return soma(ComTabelasAnexo01(QStringLiteral("SELECT COALESCE(SUM({realizadoBimestre}), 0) FROM "
                                       "{receita} WHERE {periodo} < ? AND "
                                       "{codigoReceita} = ? AND {fonteReceita} = ?")),
                        {atual, codigo, fonte});
        if (anexo == QLatin1String("11"))
            return soma(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE %3 < ? AND %4 = ?")
                            .arg(Identificador(Descricao11::Movimento().coluna(2)),
                                 Identificador(Descricao11::Movimento().nome),
                                 Identificador(Descricao11::Movimento().periodo),
                                 Identificador(Descricao11::Movimento().campo())),
                        {atual, qint64(NumeroArredondado(codigo))});
        return Moeda();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao formatar valor."));
        return Moeda();
    }
}

Moeda RetornaTotalAnexo03()
{
    const QString anoMes = QStringLiteral("tot") + Bimestre::DaChave(Estado().BimReferenciaAtual).textoNumero();
    const TabelaAnexo& t = Descricao03::Tabela();
    const Consulta c = orgao().consulta(
        ComNomesAnexo03(QStringLiteral("SELECT {valor} FROM {movimento} WHERE {anoMes} = ? AND {campo} = '3'")),
        {anoMes});
    if (c.eof()) return Moeda();
    if (c.valor(0).isNull()) throw Erro(TituloPrograma, 94, QStringLiteral("Uso inválido de Nulo"));
    return c.moeda(t.coluna(0));
}

qint16 IncrementaInteiro(qint32 n)
{
    return inteiro16(double(n) + 1);
}

bool EhInteiro(qint32 n)
{
    inteiro16(n);
    return false;
}
