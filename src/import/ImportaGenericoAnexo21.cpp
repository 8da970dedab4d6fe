#include "ImportaGenericoComum.h"

#include "annexes/descriptions/DescricaoAnexo21.h"
#include "platform/Valores.h"
#include "shell/Estado.h"

using namespace Descricao21;

namespace {

const QStringList Datas = {QStringLiteral("InicioVigencia"), QStringLiteral("TerminoVigencia"),
                           QStringLiteral("DataAssinatura"), QStringLiteral("DataPublicacao")};

CampoLayout Aparado(const char* nome, int inicio, int tamanho)
{
    return {QString::fromLatin1(nome), inicio, tamanho, true};
}
CampoLayout Cortado(const char* nome, int inicio, int tamanho)
{
    return Bruto(QString::fromLatin1(nome), inicio, tamanho);
}

Layout DatasDe(int inicio, bool apara)
{
    Layout l;
    for (const QString& n : Datas) {
        l.append({n, inicio, 10, apara});
        inicio += 10;
    }
    return l;
}

Layout LayoutDe(QChar tipo)
{
    if (tipo == u'1')
        return Layout{Aparado("NumeroProcesso", 8, 10),  Aparado("CNPJRecebedor", 18, 14),
                      Aparado("NomeRecebedor", 32, 50),  Aparado("Objeto", 82, 150),
                      Aparado("FonteRecurso01", 232, 30), Aparado("ValorFonte01", 270, 14),
                      Aparado("FonteRecurso02", 284, 30), Aparado("ValorFonte02", 314, 14),
                      Aparado("FonteRecurso03", 328, 30), Aparado("ValorFonte03", 358, 14)} +
               DatasDe(372, true) + Layout{Cortado("idMovimento", 412, 10)};
    if (tipo == u'2')
        return {Aparado("NumeroProcesso", 8, 10),        Cortado("CodigoContaEspecifica", 19, 50),
                Cortado("DataEntregaRecurso", 70, 10),   Cortado("ValoRepasse", 80, 14),
                Cortado("RecApliFinanceira", 94, 14),    Cortado("ValorExecutado", 108, 14),
                Cortado("DataRecSaldo", 122, 10),        Cortado("DataPrestContas", 132, 10)};
    if (tipo == u'3')
        return Layout{Aparado("NumeroProcesso", 8, 10), Cortado("NumeroTermo", 20, 20),
                      Cortado("Objetivo", 40, 150), Cortado("ValorAditivo", 190, 14)} +
               DatasDe(204, false);
    return {};
}

QString v(const CamposLinha& c, const char* nome)
{
    return c.value(QString::fromLatin1(nome));
}

QVariant valor(const CamposLinha& c, const char* nome)
{
    return QVariant::fromValue(ValorRegra(v(c, nome)));
}

Colunas textos(const CamposLinha& c, std::initializer_list<const char*> nomes)
{
    Colunas r;
    for (const char* n : nomes)
        r.append({QString::fromLatin1(n), v(c, n)});
    return r;
}

Colunas datas(const CamposLinha& c, const QStringList& nomes)
{
    Colunas r;
    for (const QString& n : nomes)
        r.append({n, DataArquivo(c.value(n))});
    return r;
}

// The transfer of the process, in any period; written earlier in the run too.
QVariant convenio(const CamposLinha& c)
{
    return Estado().BancoOrgao.escalar(
        QStringLiteral("SELECT idMovimento FROM %1 WHERE NumeroProcesso = ? LIMIT 1").arg(TabelaConvenio()),
        {v(c, "NumeroProcesso")});
}

void Grava(const CamposLinha& c, QChar tipo, ContextoLinha&)
{
    if (tipo == u'1') {
        if (v(c, "idMovimento").trimmed().isEmpty())
            throw ImportacaoInterrompida(
                QStringLiteral("Não possível carrega o Anexo 21, pois o campo idMovimento não foi informado."),
                true);
        // A new transfer takes the database's own id: the file's may already stand
        // for a transfer of another period.
        GravaPorChave(TabelaConvenio(), {{QStringLiteral("NumeroProcesso"), v(c, "NumeroProcesso")}},
                      textos(c, {"CNPJRecebedor", "NomeRecebedor", "Objeto", "FonteRecurso01"}) +
                          Colunas{{QStringLiteral("ValorFonte01"), CampoDoValor(valor(c, "ValorFonte01"))},
                                  {QStringLiteral("FonteRecurso02"), v(c, "FonteRecurso02")},
                                  {QStringLiteral("ValorFonte02"), CampoDoValor(valor(c, "ValorFonte02"))},
                                  {QStringLiteral("FonteRecurso03"), v(c, "FonteRecurso03")},
                                  {QStringLiteral("ValorFonte03"), CampoDoValor(valor(c, "ValorFonte03"))}} +
                          datas(c, Datas));
    } else if (tipo == u'2') {
        GravaPorChave(TabelaExecucao(),
                      {{QStringLiteral("CodigoContaEspecifica"), v(c, "CodigoContaEspecifica")}},
                      datas(c, {QStringLiteral("DataEntregaRecurso")}) +
                          Colunas{{QStringLiteral("ValoRepasse"), CampoDoValor(valor(c, "ValoRepasse"))},
                                  {QStringLiteral("RecApliFinanceira"), CampoDoValor(valor(c, "RecApliFinanceira"))},
                                  {QStringLiteral("ValorExecutado"), CampoDoValor(valor(c, "ValorExecutado"))}} +
                          datas(c, {QStringLiteral("DataRecSaldo"), QStringLiteral("DataPrestContas")}) +
                          Colunas{{QStringLiteral("idMovimento"), convenio(c)}});
    } else if (tipo == u'3') {
        GravaPorChave(TabelaAditivo(), {{QStringLiteral("NumeroTermo"), v(c, "NumeroTermo")}},
                      textos(c, {"Objetivo"}) +
                          Colunas{{QStringLiteral("ValorAditivo"), CampoDoValor(valor(c, "ValorAditivo"))}} +
                          datas(c, Datas) + Colunas{{QStringLiteral("idMovimento"), convenio(c)}});
    }
}

} // namespace

// Voluntary transfers (record 1), their executions (2) and amendments (3); no
// line is refused by a check, a transfer without its id stops the run.
ImportadorAnexo ImportadorGenerico21()
{
    ImportadorAnexo i = BaseGenerica(21, {TabelaConvenio(), TabelaAditivo(), TabelaExecucao()});
    i.primeiraTipo1 = false;
    i.layout = LayoutDe;
    i.critica = Aceita;
    i.grava = Grava;
    return i;
}
