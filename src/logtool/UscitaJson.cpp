#include "logtool/UscitaJson.h"

#include "calllog/CampiRegistro.h"
#include "calllog/RecordChiamata.h"
#include "logtool/FormatiRegistro.h"
#include "stats/Ricerca.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <ostream>
#include <string>

namespace veltricanto {

namespace {

QJsonValue TestoOppureNull(const std::string& testo) {
    return testo.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(testo));
}

void ScriviOggetto(const QJsonObject& oggetto, std::ostream& uscita) {
    const QByteArray json = QJsonDocument(oggetto).toJson(QJsonDocument::Compact);
    uscita.write(json.constData(), json.size());
}

QJsonObject OggettoRiga(const RigaMese& riga) {
    return {{QStringLiteral("tempo"), QString::fromStdString(riga.tempo)},
            {QStringLiteral("secondi"), static_cast<double>(riga.secondi)},
            {QStringLiteral("durata"), QString::fromStdString(DurataIso(static_cast<long>(riga.secondi)))},
            {QStringLiteral("chiamate"), riga.chiamate},
            {QStringLiteral("scatti"), riga.scatti},
            {QStringLiteral("costo"), riga.costo}};
}

} // namespace

void ScriviElencoJson(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita) {
    bool primo = true;
    uscita << '[';
    PerOgniChiamata(registro, periodo, [&](long numero, const RecordChiamata& record) {
        const ChiamataElencata c = Elencata(numero, record);
        const QJsonObject oggetto{
            {QStringLiteral("record"), static_cast<double>(numero)},
            {QStringLiteral("data"), TestoOppureNull(c.data)},
            {QStringLiteral("ora_inizio"), TestoOppureNull(c.inizio)},
            {QStringLiteral("ora_fine"), TestoOppureNull(c.fine)},
            {QStringLiteral("durata"), c.secondi >= 0
                                           ? QJsonValue(QString::fromStdString(DurataIso(c.secondi)))
                                           : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("secondi"),
             c.secondi >= 0 ? QJsonValue(static_cast<double>(c.secondi)) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("scatti"), static_cast<double>(c.scatti)},
            {QStringLiteral("costo"), c.costo}};
        uscita << (primo ? "\n" : ",\n");
        primo = false;
        ScriviOggetto(oggetto, uscita);
    });
    uscita << (primo ? "]\n" : "\n]\n");
}

void ScriviMeseJson(VistaRegistro& registro, std::string_view mese, std::ostream& uscita) {
    QJsonArray giorni;
    QJsonObject oggetto{
        {QStringLiteral("mese"), QString::fromStdString(std::string(mese)).replace(u'/', u'-')}};
    oggetto.insert(QStringLiteral("media"), QJsonValue(QJsonValue::Null));
    for (const RigaMese& riga : RigheMese(registro, mese)) {
        QJsonObject valori = OggettoRiga(riga);
        if (riga.etichetta == "Totale") {
            oggetto.insert(QStringLiteral("totale"), valori);
        } else if (riga.etichetta == "Media") {
            oggetto.insert(QStringLiteral("media"), valori);
        } else {
            valori.insert(QStringLiteral("giorno"), QString::fromStdString(riga.etichetta).toInt());
            giorni.append(valori);
        }
    }
    oggetto.insert(QStringLiteral("giorni"), giorni);
    const QByteArray json = QJsonDocument(oggetto).toJson(QJsonDocument::Indented);
    uscita.write(json.constData(), json.size());
}

} // namespace veltricanto
