#include "Importacoes.h"

#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Banco.h"
#include "platform/Valores.h"

#include <array>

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

Layout FazLayout(QChar tipo)
{
    if (tipo == u'1')
        return Layout{Aparado("NumeroProcesso", 8, 10),   Aparado("CNPJRecebedor", 18, 14),
                      Aparado("NomeRecebedor", 32, 50),   Aparado("Objeto", 82, 150),
                      Aparado("FonteRecurso01", 232, 30), Aparado("ValorFonte01", 270, 14),
                      Aparado("FonteRecurso02", 284, 30), Aparado("ValorFonte02", 314, 14),
                      Aparado("FonteRecurso03", 328, 30), Aparado("ValorFonte03", 358, 14)} +
               DatasDe(372, true) + Layout{Cortado("idMovimento", 412, 10)};
    if (tipo == u'2')
        return {Aparado("NumeroProcesso", 8, 10),      Cortado("CodigoContaEspecifica", 19, 50),
                Cortado("DataEntregaRecurso", 70, 10), Cortado("ValoRepasse", 80, 14),
                Cortado("RecApliFinanceira", 94, 14),  Cortado("ValorExecutado", 108, 14),
                Cortado("DataRecSaldo", 122, 10),      Cortado("DataPrestContas", 132, 10)};
    if (tipo == u'3')
        return Layout{Aparado("NumeroProcesso", 8, 10), Cortado("NumeroTermo", 20, 20),
                      Cortado("Objetivo", 40, 150), Cortado("ValorAditivo", 190, 14)} +
               DatasDe(204, false);
    return {};
}

// Made once: every line of a type is cut by the same layout.
Layout LayoutDe(QChar tipo)
{
    static const Layout feitos[] = {FazLayout(u'1'), FazLayout(u'2'), FazLayout(u'3')};
    if (tipo == u'1' || tipo == u'2' || tipo == u'3') return feitos[tipo.unicode() - u'1'];
    return {};
}

QString v(const CamposLinha& c, const char* nome)
{
    return c.value(QLatin1StringView(nome));
}

QVariant valor(const CamposLinha& c, const char* nome)
{
    return CampoDoValor(QVariant::fromValue(ValorRegra(v(c, nome))));
}

QVariant data(const CamposLinha& c, const char* nome)
{
    return DataArquivo(v(c, nome));
}

// The columns after a level's key, in the order its lines give them; a child's
// agreement last.
const QStringList& Depois(Nivel n)
{
    static const auto feitas = [] {
        std::array<QStringList, 3> r;
        for (const Nivel k : {Nivel::Convenio, Nivel::Aditivo, Nivel::Execucao}) {
            r[size_t(k)] = Tabela(k).nomes(1);
            if (k != Nivel::Convenio) r[size_t(k)] << Tabela(k).chaves.at(1);
        }
        return r;
    }();
    return feitas[size_t(n)];
}

// The period's row of the level's key rewritten, or a new one added.
void GravaNivel(Nivel n, const QString& chave, const QVariantList& valores)
{
    const TabelaAnexo& t = Tabela(n);
    const QStringList& nomes = Depois(n);
    Colunas colunas;
    colunas.reserve(nomes.size());
    for (qsizetype i = 0; i < nomes.size(); ++i)
        colunas.append({nomes.at(i), valores.value(i)});
    GravaPorChave(t.nome, {{t.coluna(0), chave}}, colunas);
}

// The transfer of the process, of any period; one the run wrote too.
QVariant Convenio(const CamposLinha& c)
{
    const TabelaAnexo& t = Tabela(Nivel::Convenio);
    const std::optional<qint64> id =
        LinhaDeQualquerPeriodo(t.nome, {{t.coluna(0), v(c, "NumeroProcesso")}});
    return id ? QVariant(*id) : QVariant();
}

void Grava(const CamposLinha& c, QChar tipo)
{
    if (tipo == u'1') {
        if (v(c, "idMovimento").trimmed().isEmpty())
            throw ImportacaoInterrompida(
                QStringLiteral(
                    "Não possível carrega o Anexo 21, pois o campo idMovimento não foi informado."),
                true);
        // A new transfer takes the database's own id: the file's may already stand
        // for a transfer of another period.
        GravaNivel(Nivel::Convenio, v(c, "NumeroProcesso"),
                   {v(c, "CNPJRecebedor"), v(c, "NomeRecebedor"), v(c, "Objeto"),
                    v(c, "FonteRecurso01"), valor(c, "ValorFonte01"), v(c, "FonteRecurso02"),
                    valor(c, "ValorFonte02"), v(c, "FonteRecurso03"), valor(c, "ValorFonte03"),
                    data(c, "InicioVigencia"), data(c, "TerminoVigencia"),
                    data(c, "DataAssinatura"), data(c, "DataPublicacao")});
    } else if (tipo == u'2') {
        GravaNivel(Nivel::Execucao, v(c, "CodigoContaEspecifica"),
                   {data(c, "DataEntregaRecurso"), valor(c, "ValoRepasse"),
                    valor(c, "RecApliFinanceira"), valor(c, "ValorExecutado"),
                    data(c, "DataRecSaldo"), data(c, "DataPrestContas"), Convenio(c)});
    } else if (tipo == u'3') {
        GravaNivel(Nivel::Aditivo, v(c, "NumeroTermo"),
                   {v(c, "Objetivo"), valor(c, "ValorAditivo"), data(c, "InicioVigencia"),
                    data(c, "TerminoVigencia"), data(c, "DataAssinatura"),
                    data(c, "DataPublicacao"), Convenio(c)});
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
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) { Grava(c, tipo); };
    return i;
}
