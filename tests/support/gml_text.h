/*
 * Builds FG-GML text by joining strings: contours and spot heights come first, and the dataset
 * then wraps them.
 */
#pragma once

#include <string>

// Pieces of FG-GML files. Positions are a latitude and a longitude each, in degrees.

inline std::string GmlContour(const std::string& positions, const std::string& height)
{
    // Values go in unescaped. Blanks part the numbers, so "35 139 36 140" is a line of two points.
    return "<Cntr><loc><gml:Curve><gml:posList>" + positions +
           "</gml:posList></gml:Curve></loc><type>line</type><alti>" + height + "</alti></Cntr>\n";
}

inline std::string GmlSpotHeight(const std::string& position, const std::string& height)
{
    return "<ElevPt><pos><gml:Point><gml:pos>" + position +
           "</gml:pos></gml:Point></pos><type>spot</type><alti>" + height + "</alti></ElevPt>\n";
}

inline std::string GmlDataset(const std::string& features, const std::string& encoding = "UTF-8")
{
    // The encoding is just declared here. Nothing is converted, so `features` must already be in
    // it.
    return "<?xml version='1.0' encoding='" + encoding +
           "'?>\n<Dataset xmlns:gml='http://www.opengis.net/gml/3.2'>\n" + features +
           "</Dataset>\n";
}
