#include "Importacoes.h"

#include "annexes/registers/ArmazemAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Banco.h"
#include "platform/Valores.h"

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
        return ComValores(
            Layout{Aparado("NumeroProcesso", 8, 10), Aparado("CNPJRecebedor", 18, 14),
                   Aparado("NomeRecebedor", 32, 50), Aparado("Objeto", 82, 150),
                   Aparado("FonteRecurso01", 232, 30), Aparado("ValorFonte01", 270, 14),
                   Aparado("FonteRecurso02", 284, 30), Aparado("ValorFonte02", 314, 14),
                   Aparado("FonteRecurso03", 328, 30), Aparado("ValorFonte03", 358, 14)} +
                DatasDe(372, true) + Layout{Cortado("idMovimento", 412, 10)},
            {QStringLiteral("ValorFonte01"), QStringLiteral("ValorFonte02"),
             QStringLiteral("ValorFonte03")});
    if (tipo == u'2')
        return ComValores({Aparado("NumeroProcesso", 8, 10),
                           Cortado("CodigoContaEspecifica", 19, 50),
                           Cortado("DataEntregaRecurso", 70, 10), Cortado("ValoRepasse", 80, 14),
                           Cortado("RecApliFinanceira", 94, 14), Cortado("ValorExecutado", 108, 14),
                           Cortado("DataRecSaldo", 122, 10), Cortado("DataPrestContas", 132, 10)},
                          {QStringLiteral("ValoRepasse"), QStringLiteral("RecApliFinanceira"),
                           QStringLiteral("ValorExecutado")});
    if (tipo == u'3')
        return ComValores(Layout{Aparado("NumeroProcesso", 8, 10), Cortado("NumeroTermo", 20, 20),
                                 Cortado("Objetivo", 40, 150), Cortado("ValorAditivo", 190, 14)} +
                              DatasDe(204, false),
                          {QStringLiteral("ValorAditivo")});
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

std::optional<Moeda> valor(const CamposLinha& c, const char* nome)
{
    return ValorRegra(v(c, nome));
}

DataRegistro data(const CamposLinha& c, const char* nome)
{
    return DataRegistro::DoArquivo(DataArquivo(v(c, nome)));
}

void Grava(const CamposLinha& c, QChar tipo, ChavesDaExecucao& execucao)
{
    if (tipo == u'1') {
        if (v(c, "idMovimento").trimmed().isEmpty())
            throw ImportacaoInterrompida(
                QStringLiteral(
                    "Não possível carrega o Anexo 21, pois o campo idMovimento não foi informado."),
                true);
        GravaImportado(execucao, Convenio{.numeroProcesso = v(c, "NumeroProcesso"),
                                          .cnpjRecebedor = v(c, "CNPJRecebedor"),
                                          .nomeRecebedor = v(c, "NomeRecebedor"),
                                          .objeto = v(c, "Objeto"),
                                          .fonteRecurso01 = v(c, "FonteRecurso01"),
                                          .valorFonte01 = valor(c, "ValorFonte01"),
                                          .fonteRecurso02 = v(c, "FonteRecurso02"),
                                          .valorFonte02 = valor(c, "ValorFonte02"),
                                          .fonteRecurso03 = v(c, "FonteRecurso03"),
                                          .valorFonte03 = valor(c, "ValorFonte03"),
                                          .inicioVigencia = data(c, "InicioVigencia"),
                                          .terminoVigencia = data(c, "TerminoVigencia"),
                                          .dataAssinatura = data(c, "DataAssinatura"),
                                          .dataPublicacao = data(c, "DataPublicacao")});
    } else if (tipo == u'2') {
        ExecucaoConvenio l{.codigoContaEspecifica = v(c, "CodigoContaEspecifica"),
                           .dataEntregaRecurso = data(c, "DataEntregaRecurso"),
                           .valoRepasse = valor(c, "ValoRepasse"),
                           .recApliFinanceira = valor(c, "RecApliFinanceira"),
                           .valorExecutado = valor(c, "ValorExecutado"),
                           .dataRecSaldo = data(c, "DataRecSaldo"),
                           .dataPrestContas = data(c, "DataPrestContas")};
        l.idMovimento = ConvenioDoProcesso(execucao, v(c, "NumeroProcesso"));
        GravaImportado(execucao, l);
    } else if (tipo == u'3') {
        AditivoConvenio l{.numeroTermo = v(c, "NumeroTermo"),
                          .objetivo = v(c, "Objetivo"),
                          .valorAditivo = valor(c, "ValorAditivo"),
                          .inicioVigencia = data(c, "InicioVigencia"),
                          .terminoVigencia = data(c, "TerminoVigencia"),
                          .dataAssinatura = data(c, "DataAssinatura"),
                          .dataPublicacao = data(c, "DataPublicacao")};
        l.idMovimento = ConvenioDoProcesso(execucao, v(c, "NumeroProcesso"));
        GravaImportado(execucao, l);
    }
}

} // namespace

// Voluntary transfers (record 1), their executions (2) and amendments (3); no
// line is refused by a check, a transfer without its id stops the run.
ImportadorAnexo ImportadorGenerico21(const Sessao&)
{
    ImportadorAnexo i = BaseGenerica(21, {TabelaConvenio(), TabelaAditivo(), TabelaExecucao()});
    i.primeiraTipo1 = false;
    i.layout = LayoutDe;
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        Grava(c, tipo, *contexto.execucao);
    };
    return i;
}
